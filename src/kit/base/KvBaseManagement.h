// The root of the service kit: the app's kit configuration, a few facts about the platform, and the one-second tick
// that drives the time-outs of requests and downloads.
#pragma once

#include "engine/actions/Scheduler.h"
#include "kit/http/Transfer.h"

#include <string>
#include <string_view>

namespace cliffhop {

class KvBaseManagement {
public:
    static KvBaseManagement& getInstance();

    /// Reads the configuration, and starts the tick if it is not running.
    void initialize();
    /// A missing or unreadable "KvBase/AppConfig.xml" leaves the properties as they were.
    void parseGameConfig();

    static std::string getDeviceID() { return {}; }
    static std::string getPlatformCode() { return "android"; }
    static std::string getCurrentNation() { return "CN"; }
    /// 1 on a Chinese device, else 0, whatever language the game is set to.
    static int getCurLanguage();
    /// The kit's picture in the device's language: "name_cn.png" or "name.png".
    static std::string getResNameML(std::string_view name);
    /// For a value in a query: a space becomes "+".
    static std::string URLEncode(std::string_view text);

    /// Reports an install or a launch, and with it the earlier reports that did not get through.
    void logKvTrackingEvent();

    const std::string& getAppID() const { return appId_; }
    void setAppID(std::string value) { appId_ = std::move(value); }
    const std::string& getAppName() const { return appName_; }
    void setAppName(std::string value) { appName_ = std::move(value); }
    const std::string& getVersionID() const { return versionId_; }
    void setVersionID(std::string value) { versionId_ = std::move(value); }
    const std::string& getAdSettingKey() const { return adSettingKey_; }
    void setAdSettingKey(std::string value) { adSettingKey_ = std::move(value); }
    const std::string& getPubCenterAppID() const { return pubCenterAppId_; }
    void setPubCenterAppID(std::string value) { pubCenterAppId_ = std::move(value); }
    const std::string& getPubCenterUnitID() const { return pubCenterUnitId_; }
    void setPubCenterUnitID(std::string value) { pubCenterUnitId_ = std::move(value); }
    const std::string& getAdMobBannerID() const { return adMobBannerId_; }
    void setAdMobBannerID(std::string value) { adMobBannerId_ = std::move(value); }
    const std::string& getAdMobInterID() const { return adMobInterId_; }
    void setAdMobInterID(std::string value) { adMobInterId_ = std::move(value); }

private:
    static void onSecondEvent(float seconds);
    static void onLogKvTrackingEventCallback(TransferResult result, const std::string& body);
    static void onLogKvTrackingEventFailed();

    std::string appId_;
    std::string appName_;
    std::string versionId_;
    std::string adSettingKey_;
    std::string pubCenterAppId_;
    std::string pubCenterUnitId_;
    std::string adMobBannerId_;
    std::string adMobInterId_;
    Timer tick_;
};

} // namespace cliffhop
