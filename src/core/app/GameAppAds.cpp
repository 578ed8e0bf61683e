// Which banner is shown, the kit's or the platform's; full-screen ads; and the kit's promotion of other games.
#include "core/app/GameApp.h"
#include "kit/base/KvBaseManagement.h"

namespace cliffhop {

void GameApp::startKit() {
    KvBaseManagement::getInstance().initialize();
}

void GameApp::setAdView(bool visible, Node* /*parent*/) {
    bannerWanted_ = visible;
    updateAdView();
}

void GameApp::setAdPos(BannerPosition position) {
    bannerPosition_ = position;
    setPlatformAdPos(position);
}

void GameApp::updateAdView() {
    setPlatformAdVisible(bannerWanted_ && bannerSource_ != BannerSource::House);
}

void GameApp::onKvAdsBannerAdRefreshed(bool loaded) {
    bannerSource_ = loaded ? BannerSource::House : BannerSource::Platform;
    updateAdView();
}

void GameApp::showInterAD() {
    showPlatformInterAd();
}

} // namespace cliffhop
