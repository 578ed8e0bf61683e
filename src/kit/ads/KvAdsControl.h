// The house-ad controller. At every refresh it draws the banner's network: a house ad, which it fetches and shows
// itself, or one that it leaves to the platform. It also keeps a full-screen house ad ready.
#pragma once

#include "engine/actions/Scheduler.h"
#include "kit/ads/AdPictureCache.h"
#include "kit/ads/AdSettings.h"
#include "kit/ads/HouseAdFetcher.h"
#include "kit/ads/KvAdsView.h"

#include <functional>

namespace cliffhop {

class KvAdsControl {
public:
    /// Told after each draw whether the banner is now a house ad.
    using BannerSourceCallback = std::function<void(bool isHouseAd)>;

    static KvAdsControl& getInstance();
    KvAdsControl();

    /// Takes up the stored settings, and asks for those of the next start. `test` asks for test banners.
    void initAdControl(BannerSourceCallback callback, bool test);

    void setBannerViewVisible(bool visible) { banner_->setAdVisible(visible); }
    bool isBannerViewVisible() const { return banner_->isVisible(); }
    /// Null stands for the running scene.
    void setBannerViewParent(Node* parent);
    void setBannerViewPosMode(KV_ADS_BANNER_POS mode) { banner_->setAdPosMode(mode); }
    KV_ADS_BANNER_POS getBannerViewPosMode() const { return banner_->getAdPosMode(); }
    /// The banner's centre, where it then stays whatever its size.
    void setBannerViewPos(Vec2 position);
    Vec2 getBannerViewPos() const { return banner_->position(); }

    void prepareFullScreenAd();
    /// Shows the prepared ad, if there is one, and prepares the next. Null stands for the running scene.
    void showFullScreenAd(Node* parent);

    float getRefreshInterval() const { return settings_.refreshInterval; }
    void setRefreshInterval(float seconds) { settings_.refreshInterval = seconds; }
    float getIntervalAfterFailed() const { return settings_.intervalAfterFailed; }
    void setIntervalAfterFailed(float seconds) { settings_.intervalAfterFailed = seconds; }
    float getFullScreenWait() const { return settings_.fullScreenWait; }
    void setFullScreenWait(float seconds) { settings_.fullScreenWait = seconds; }

    /// The ids of the platform's network that was drawn last.
    const std::string& getAdditionalAppId() const { return platformBanner_.AppID; }
    const std::string& getAdditionalUnitId() const { return platformBanner_.SecondaryID; }
    const std::string& getDefPubcenterBannerID() const { return settings_.pubCenterBannerId; }
    const std::string& getDefPubcenterUnitID() const { return settings_.pubCenterUnitId; }

    bool getIsKvAdsNow() const { return houseAdsNow_; }
    const std::string& getKvAdsServerUrl() const { return bannerServer_; }
    const std::string& getKvAdsBannerSizeName() const { return bannerSizeName_; }
    const std::string& getCurRequestAdClickUrl() const { return bannerAds_.latest().clickUrl; }
    const std::string& getKvAdsServerImgUrl() const { return bannerAds_.latest().imageUrl; }

    bool getIsFullScreenAdReady() const { return fullScreenReady_; }
    const std::string& getKvAdsFullAdServerUrl() const { return settings_.fullScreenServer; }
    const std::string& getKvAdsFullScreenSizeName() const { return fullScreenSizeName_; }
    const std::string& getKvFullScreenAdClickUrl() const { return fullScreenAds_.latest().clickUrl; }
    const std::string& getKvFullScreenAdImgUrl() const { return fullScreenAds_.latest().imageUrl; }
    const std::string& getKvFullScreenLocalFile() const { return fullScreenAd_.localFile; }

private:
    void updateAdsConfig();
    void requestXmlConfig();
    void onSecondEvent();
    void refreshAd();
    void requestKvAds(const AdTypeDesc& network, const KvAdsSize& size);
    void announceBannerSource(bool isHouseAd) const;

    AdSettings settings_;
    TransferId settingsRequest_ = TransferId::None;
    AdPictureCache cache_;

    Ref<KvAdsView> banner_;
    HouseAdFetcher bannerAds_;
    BannerSourceCallback onBannerSource_;
    bool test_ = false;
    bool houseAdsNow_ = false;
    std::string bannerServer_;
    std::string bannerSizeName_;
    KvAdsSize platformBanner_;
    float secondsSinceRefresh_ = 0;
    Timer tick_;

    HouseAdFetcher fullScreenAds_;
    HouseAd fullScreenAd_;
    bool fullScreenReady_ = false;
    std::string fullScreenSizeName_;
};

} // namespace cliffhop
