/*
 * Runs the banner and the full-screen ad from one set of settings. A timer ticks each second; when
 * the refresh interval has passed, a network is drawn by weight, and either a house ad is
 * requested or the platform's ids are kept for the caller to read. The house ads arrive later
 * through the two fetchers, which share one picture cache. Full-screen ads work apart from the
 * timer: one is prepared, shown on demand, and followed by a request for the next.
 */
#include "kit/ads/KvAdsControl.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "kit/ads/KvAdsFullScreenView.h"
#include "kit/base/Deployment.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/base/Xml.h"
#include "kit/http/KvNetwork.h"

#include <fmt/core.h>

namespace cliffhop {
namespace {

constexpr const char* kSettingsFile = "KvAdSettings.xml";
constexpr int kAdDepth = 9999;
constexpr std::size_t kShortestServerLink = 3;

Node* orRunningScene(Node* node) {
    return node ? node : director().runningScene();
}

// The server's link must already contain the start of a query. For the size named "480_80" the
// text goes on with "&wh=480_80&w=480&h=80", then the platform, the device and the mode.
std::string adLink(const std::string& server, const KvAdsSize& size, bool test) {
    return fmt::format("{}&wh={}&w={}&h={}&p={}&o={}&m={}", server, size.WH, size.Width, size.Height,
                       KvBaseManagement::getPlatformCode(), KvBaseManagement::getDeviceID(), test ? "test" : "live");
}

// Writes the reply only to disk; the settings in use do not change until updateAdsConfig() reads
// the file. A failed transfer leaves the stored file alone.
void storeSettings(TransferResult result, const std::string& reply) {
    if (result == TransferResult::Ok && !writeFileAtomically(files().writablePath(kSettingsFile), reply))
        logLine(fmt::format("could not write {}", kSettingsFile));
}

} // namespace

KvAdsControl& KvAdsControl::getInstance() {
    return service<KvAdsControl>();
}

KvAdsControl::KvAdsControl()
    : banner_(make<KvAdsView>()),
      bannerAds_(cache_, [this](const HouseAd& ad) { banner_->refreshAdView(ad.clickUrl, ad.localFile); }),
      fullScreenAds_(cache_, [this](const HouseAd& ad) {
          fullScreenAd_ = ad;
          fullScreenReady_ = true;
      }) {}

void KvAdsControl::initAdControl(BannerSourceCallback callback, bool test) {
    onBannerSource_ = std::move(callback);
    test_ = test;
    // The settings come first because the counter below starts from their interval, and the cache
    // is loaded before a tick can ask for a picture.
    updateAdsConfig();
    cache_.loadLocalAdInfos();
    requestXmlConfig();

    secondsSinceRefresh_ = settings_.refreshInterval; // So that the first tick draws a banner.
    // A second call takes up new settings and a new callback but leaves the running timer alone.
    if (!tick_.isRunning())
        tick_.start(1, [this](float) { onSecondEvent(); });
}

void KvAdsControl::updateAdsConfig() {
    const auto stored = xml::loadOrDiscard(kSettingsFile);
    settings_ = stored ? AdSettings::parseAdsConfig(*stored->RootElement()) : AdSettings::getDefaultAdConfig();
}

void KvAdsControl::requestXmlConfig() {
    if (KvNetwork::isPending(settingsRequest_))
        return;
    const std::string link = deployment().adSettingsUrl + "/AdvertiseXml/xml.action?xmlFileName=" +
                             KvBaseManagement::getInstance().getAdSettingKey();
    settingsRequest_ = KvNetwork::httpRequest(link, storeSettings, RequestTag::Background);
}

void KvAdsControl::onSecondEvent() {
    // The counter has to exceed the interval. With 60 it starts at 60, so the first tick makes 61
    // and refreshes; from 0 it then takes another 61 ticks.
    if (++secondsSinceRefresh_ > settings_.refreshInterval) {
        secondsSinceRefresh_ = 0;
        refreshAd();
    }
    banner_->onUpdateAdView();
}

void KvAdsControl::refreshAd() {
    const KvAdsCulture* culture = settings_.currentCulture();
    const KvAdsProbabilities* drawn = culture ? culture->getRandomProb() : nullptr;
    // Without a culture or any weight, the caller is told that the banner is not a house ad.
    if (!drawn)
        return announceBannerSource(false);

    const AdTypeDesc* network = settings_.getADTypeDescByName(drawn->AdType);
    const KvAdsSize* size = network ? network->bannerSize() : nullptr;
    // A network that is not listed, or has no banner size, changes nothing: the last banner stays
    // and no source is announced until a later draw succeeds.
    if (!size)
        return;

    houseAdsNow_ = network->AdName == kHouseNetwork;
    if (houseAdsNow_)
        requestKvAds(*network, *size);
    else
        platformBanner_ = *size;
    // For a house ad this comes when the request has been made, which can be before its picture is
    // there.
    announceBannerSource(houseAdsNow_);
}

void KvAdsControl::requestKvAds(const AdTypeDesc& network, const KvAdsSize& size) {
    bannerServer_ = network.Server;
    bannerSizeName_ = size.WH;
    bannerAds_.request(adLink(bannerServer_, size, test_));
}

void KvAdsControl::announceBannerSource(bool isHouseAd) const {
    if (onBannerSource_)
        onBannerSource_(isHouseAd);
}

void KvAdsControl::setBannerViewParent(Node* parent) {
    parent = orRunningScene(parent);
    // The parent is still null if no scene is running. A banner that already hangs there is not
    // added again.
    if (parent && banner_->parent() != parent)
        parent->add(banner_, kAdDepth);
}

void KvAdsControl::setBannerViewPos(Vec2 position) {
    banner_->setAdPosMode(KV_ADS_BANNER_POS::Free);
    banner_->setPosition(position);
}

void KvAdsControl::prepareFullScreenAd() {
    if (fullScreenAds_.isRequesting() || settings_.fullScreenServer.size() < kShortestServerLink)
        return;
    // Cleared only once a new request is possible, so a call during a pending one leaves the flag
    // alone. If the settings list no full-screen sizes, it stays false until an ad arrives.
    fullScreenReady_ = false;
    if (const KvAdsSize* size = settings_.getRandomFullScreenAdSize()) {
        fullScreenSizeName_ = size->WH;
        // Full-screen ads are always asked for as live; test_ affects only the banner.
        fullScreenAds_.request(adLink(settings_.fullScreenServer, *size, false));
    }
}

void KvAdsControl::showFullScreenAd(Node* parent) {
    parent = orRunningScene(parent);
    if (!fullScreenReady_ || !parent)
        return;
    parent->add(make<KvAdsFullScreenView>(), kAdDepth)->showFullAd(fullScreenAd_.clickUrl, fullScreenAd_.localFile);
    // Clears the ready flag and asks for another ad, unless a request is still pending. It follows
    // the showing because the flag and the ad belong to the one just shown.
    prepareFullScreenAd();
}

} // namespace cliffhop
