// The calls into the program around the game.
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "kit/base/Links.h"

namespace cliffhop {
namespace {

// Carries calls from the game to the program that hosts it, by method name and JNI signature on
// one class. The mail, version, vibration, tracking and platform ad calls go through callHost,
// which looks the method up anew for each call; links go through openLink instead. A missing
// method does not stop the game: it is logged, answered with a default, or ignored.
constexpr std::string_view kActivity = "com/larkvale/games/cliffhop/KvTorvane";

/// What the method returns; nothing when the host does not have it.
std::optional<HostValue> callHost(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& arguments = {}) {
    const HostMethod* method = host().findMethod(kActivity, name, signature);
    if (!method)
        return std::nullopt;
    // A method that returns void still yields a value here, so an empty optional means that the
    // method was not found and nothing else.
    return (*method)(arguments);
}

} // namespace

void GameApp::openSendMail() const {
    callHost("openSendMail", "()V");
}

std::string GameApp::getCurrentAppVersion() const {
    const auto answer = callHost("getVersion", "()Ljava/lang/String;");
    // Points into answer, which lives until the return. A missing method or an answer that is not
    // a string gives 1.0.
    const auto* version = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return version ? *version : "1.0";
}

bool GameApp::openURL(const std::string& url) const {
    return openLink(url);
}

void GameApp::openRateUS() const {
    openURL("market://details?id=com.larkvale.games.cliffhop");
}

void GameApp::deviceVibrate() const {
    if (states_->getIsShake())
        callHost("shake", "()V");
}

void GameApp::trackEventWithParams(const std::string& name, float value, const std::string& params) const {
    // The signature takes both strings first and the number last, unlike this method's own
    // parameters. The host gets a whole number, so a fraction is lost.
    if (!callHost("trackEvent", "(Ljava/lang/String;Ljava/lang/String;I)V", {name, params, truncateToInt(value)}))
        logLine("Tracking error");
}

void GameApp::trackEvent(const std::string& name) const {
    trackEventWithParams(name, 0, "");
}

void GameApp::setPlatformAdVisible(bool visible) const {
    if (!callHost("showAdView", "(I)V", {visible ? 1 : 0}))
        logLine("Ad error");
}

void GameApp::setPlatformAdPos(BannerPosition position) const {
    // The enumerator's number itself crosses over, so reordering BannerPosition changes what the
    // host is told.
    if (!callHost("setAdViewPos", "(I)V", {static_cast<int>(position)}))
        logLine("Ad error");
}

void GameApp::showPlatformInterAd() const {
    logLine("show intAd");
    if (!callHost("showInterAdView", "()V"))
        logLine("intAd error");
}

} // namespace cliffhop
