/*
 * Registers the methods that the game looks up by class, name and signature. The local helper
 * wraps each one: a call is first written out by describeCall and passed to onCall, then the
 * method's own action runs, if it has one. Those without an action return a default HostValue.
 */
#include "desktop/HostMethods.h"

#include "desktop/Installation.h"

#include <fmt/format.h>

#include <vector>

namespace cliffhop {
namespace {

constexpr std::string_view kActivity = "com/larkvale/games/cliffhop/KvTorvane";

std::string describeCall(std::string_view name, std::span<const HostValue> arguments) {
    std::vector<std::string> texts;
    // Arguments that are neither int nor string are left out of the text.
    for (const HostValue& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument))
            texts.push_back(std::to_string(*number));
        else if (const std::string* text = std::get_if<std::string>(&argument))
            texts.push_back(*text);
    }
    return fmt::format("{}({})", name, fmt::join(texts, ", "));
}

} // namespace

void offerHostMethods(Host& host, const std::function<void(const std::string&)>& onCall) {
    const auto offer = [&](std::string_view name, std::string_view signature, std::function<HostValue()> act = {}) {
        // Copies onCall, the action and the name, because the method runs long after this function
        // has returned. The name is only a view, so it must be a literal.
        host.offerMethod(kActivity, name, signature, [=](std::span<const HostValue> arguments) {
            onCall(describeCall(name, arguments));
            return act ? act() : HostValue{};
        });
    };
    offer("getVersion", "()Ljava/lang/String;", [] { return HostValue{std::string(programVersion())}; });
    offer("openSendMail", "()V", [&host] {
        // The space is written as %20 because desktopLink refuses a link with a bare one.
        host.openUrl(fmt::format("mailto:?subject=Cliffhop%20{}", programVersion()));
        return HostValue{};
    });
    offer("showAdView", "(I)V");
    offer("setAdViewPos", "(I)V");
    offer("showInterAdView", "()V");
    offer("shake", "()V");
    offer("trackEvent", "(Ljava/lang/String;Ljava/lang/String;I)V");
}

} // namespace cliffhop
