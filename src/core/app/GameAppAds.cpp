// Which banner is shown, the kit's or the platform's; full-screen ads; and the kit's promotion of other games.
#include "core/app/GameApp.h"
#include "kit/ads/KvAdsControl.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/promotion/KvRecommendControl.h"

namespace cliffhop {
namespace {

// Chooses between two ad sources, the kit's banner and the platform's, and passes promotion calls
// on to the kit. The wish for a banner (bannerWanted_) and its source (bannerSource_) are kept
// apart: setAdView sets the first, the kit's refresh callback sets the second, and updateAdView
// turns the pair into what is visible. startKit registers that callback.
constexpr const char* kPackageId = "com.larkvale.games.cliffhop";
constexpr float kHouseInterstitialPercent = 10;

KV_ADS_BANNER_POS houseBannerPlace(BannerPosition position) {
    switch (position) {
    case BannerPosition::Top: return KV_ADS_BANNER_POS::TopCenter;
    case BannerPosition::BottomLeft: return KV_ADS_BANNER_POS::BottomLeft;
    // A position without a case of its own lands at the bottom centre.
    default: return KV_ADS_BANNER_POS::BottomCenter;
    }
}

} // namespace

void GameApp::startKit() {
    KvBaseManagement::getInstance().initialize();

    KvAdsControl& ads = KvAdsControl::getInstance();
    // The callback holds a bare this, so the application has to outlive the kit's use of it.
    ads.initAdControl([this](bool isHouseAd) { onKvAdsBannerAdRefreshed(isHouseAd); }, false);
    ads.prepareFullScreenAd();

    KvRecommendControl& promotion = KvRecommendControl::getInstance();
    promotion.initRecommendInfos(kPackageId);
    promotion.setViewScale(1);
}

void GameApp::setAdView(bool visible, Node* parent) {
    bannerWanted_ = visible;
    KvAdsControl::getInstance().setBannerViewParent(parent);
    updateAdView();
}

void GameApp::setAdPos(BannerPosition position) {
    bannerPosition_ = position;
    // Both sources are told, so a later change of source finds the position already set.
    KvAdsControl::getInstance().setBannerViewPosMode(houseBannerPlace(position));
    setPlatformAdPos(position);
}

void GameApp::updateAdView() {
    const bool isHouseAd = bannerSource_ == BannerSource::House;
    // At most one of the two banners is visible: wanted with House gives true and false, wanted
    // with Platform false and true.
    KvAdsControl::getInstance().setBannerViewVisible(bannerWanted_ && isHouseAd);
    setPlatformAdVisible(bannerWanted_ && !isHouseAd);
}

void GameApp::onKvAdsBannerAdRefreshed(bool loaded) {
    bannerSource_ = loaded ? BannerSource::House : BannerSource::Platform;
    updateAdView();
}

void GameApp::showInterAD() {
    // Draws run from 0 to 10001 and those below 1000 pass, so about one in ten goes to the kit.
    if (getRandomBool(kHouseInterstitialPercent))
        KvAdsControl::getInstance().showFullScreenAd(nullptr);
    else
        showPlatformInterAd();
}

void GameApp::showQuitRecommendLayer(Node& parent, int depth, KeyListener* keys) {
    KvRecommendControl::getInstance().showQuitRecommendLayer(parent, depth, keys);
}

void GameApp::showTriangleRecommendLayer(Node& parent, int depth) {
    KvRecommendControl::getInstance().showTriRecommend(parent, depth);
}

void GameApp::hideTriangleRecommendLayer() {
    KvRecommendControl::getInstance().hideTriRecommend();
}

} // namespace cliffhop
