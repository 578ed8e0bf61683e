/*
 * Reads the kit's configuration, runs its one-second tick and reports installs and launches.
 * initialize can be called again: it rereads the configuration but keeps a running tick.
 * logKvTrackingEvent sends the present report together with one for each noted failure, and its
 * callback either clears the notes or adds one. The notes live in KvUserDefault as times joined by
 * "|".
 */
#include "kit/base/KvBaseManagement.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "kit/base/Deployment.h"
#include "kit/base/KvStrUtils.h"
#include "kit/base/KvUserDefault.h"
#include "kit/base/Numbers.h"
#include "kit/base/Xml.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"

#include <fmt/core.h>

#include <algorithm>

namespace cliffhop {
namespace {

constexpr const char* kLastActionKey = "USER_TRACKING_KEY";
constexpr const char* kFailedTimesKey = "USER_TRACKING_TIME";

// The last element of that name wins, and a missing one leaves the property untouched.
void readText(const xml::Element& parent, const char* name, std::string& property) {
    if (const xml::Element* element = parent.LastChildElement(name))
        property = xml::getNodeText(element);
}

bool isUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

/// When the reports that did not get through were made, in seconds since the epoch.
std::vector<std::string> failedReportTimes() {
    std::vector<std::string> times;
    KvStrUtils::split(KvUserDefault::getInstance().getStringForKey(kFailedTimesKey), times, "|");
    // After a success the stored text is empty; an empty piece must not count as a failed report.
    std::erase(times, "");
    return times;
}

} // namespace

KvBaseManagement& KvBaseManagement::getInstance() {
    return service<KvBaseManagement>();
}

void KvBaseManagement::initialize() {
    parseGameConfig();
    if (!tick_.isRunning())
        tick_.start(1, onSecondEvent);
}

void KvBaseManagement::parseGameConfig() {
    const auto config = xml::parse(files().read("KvBase/AppConfig.xml").value_or(""));
    if (!config)
        return;
    for (const xml::Element* app : xml::children(*config->RootElement(), "Larkvale")) {
        readText(*app, "AppId", appId_);
        readText(*app, "AppName", appName_);
        readText(*app, "VersionId", versionId_);
        readText(*app, "AdKey_android", adSettingKey_);
        for (const xml::Element* network : xml::children(*app, "PubCenter")) {
            readText(*network, "AppID", pubCenterAppId_);
            readText(*network, "UnitID", pubCenterUnitId_);
        }
        for (const xml::Element* network : xml::children(*app, "AdMob")) {
            readText(*network, "BannerID", adMobBannerId_);
            readText(*network, "InterID", adMobInterId_);
        }
    }
}

void KvBaseManagement::onSecondEvent(float seconds) {
    // Requests and downloads keep separate lists, and both need the elapsed seconds to time out.
    KvNetwork::checkTimeOutList(seconds);
    KvDownloader::checkTimeOutList(seconds);
}

int KvBaseManagement::getCurLanguage() {
    return host().deviceLanguage() == DeviceLanguage::Chinese ? 1 : 0;
}

std::string KvBaseManagement::getResNameML(std::string_view name) {
    return std::string(name) + (getCurLanguage() == 1 ? "_cn.png" : ".png");
}

std::string KvBaseManagement::URLEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

void KvBaseManagement::logKvTrackingEvent() {
    KvUserDefault& data = KvUserDefault::getInstance();
    // No stored action means a first run. Storing the action at once makes later calls report
    // "launch", whether or not this report gets through.
    const std::string action = data.getStringForKey(kLastActionKey).empty() ? "install" : "launch";
    data.setStringForKey(kLastActionKey, action);

    // Ends in "timegap=", so that each use below can add its own number of seconds; digits need no
    // encoding.
    const std::string report =
        URLEncode(fmt::format("appId={}&versionId={}&deviceId={}&platform={}&country={}&action={}&timegap=", appId_,
                              versionId_, getDeviceID(), getPlatformCode(), getCurrentNation(), action));
    std::string message = report + "0";
    // Earlier failures repeat the present text, and just the gap differs: one noted at 1000 and
    // sent at 1600 gets 600. A negative stored time counts as 0, which keeps the gap from
    // exceeding the clock.
    for (const std::string& time : failedReportTimes())
        message += fmt::format("|{}{}", report, wallClockSeconds() - std::max<std::int64_t>(toInt64(time), 0));

    KvNetwork::httpRequest(deployment().trackingUrl + "/Tracking/userTracking?message=" + message,
                           onLogKvTrackingEventCallback, RequestTag::Background);
}

void KvBaseManagement::onLogKvTrackingEventCallback(TransferResult result, const std::string& /*body*/) {
    KvUserDefault& data = KvUserDefault::getInstance();
    // One request carried all the reports, so a success settles every noted failure at once.
    if (result == TransferResult::Ok)
        data.setStringForKey(kFailedTimesKey, "");
    else
        onLogKvTrackingEventFailed();
    data.saveDataFile();
}

void KvBaseManagement::onLogKvTrackingEventFailed() {
    // The earlier times stay and the present one joins them: "1000" becomes "1000|1600". The time
    // is that of the failed callback, not of the sending. The caller saves the file afterwards.
    std::vector<std::string> times = failedReportTimes();
    times.push_back(std::to_string(wallClockSeconds()));
    KvUserDefault::getInstance().setStringForKey(kFailedTimesKey, KvStrUtils::join("|", times));
}

} // namespace cliffhop
