/*
 * Answers what the game asks of its platform: the time, the language, links and text input. The
 * constructor offers the host methods and logs their calls; "openSendMail" among them comes back
 * through openUrl. There a link first passes desktopLink, which may rewrite or refuse it, and then
 * openOnDesktop starts xdg-open. The language and the data folder come from environment variables,
 * read anew at each call.
 */
#include "desktop/DesktopHost.h"

#include "desktop/HostMethods.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace cliffhop {
namespace {

constexpr std::string_view kOwnMarketPage = "market://details?id=com.larkvale.games.cliffhop";

/// Empty when it is not set.
std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// Starts the desktop's opener with the link as its one argument, and does not wait for it.
bool openOnDesktop(std::string link) {
    std::string opener = "xdg-open";
    // No shell is involved, so characters such as "&" in a link reach the opener unchanged. The
    // array wants writable text, hence the strings that are not const.
    char* const arguments[] = {opener.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // Waiting for the child clears its process entry, which would otherwise stay as a zombie until
    // the game ends. The thread copies the id because this function returns first.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

DesktopHost::DesktopHost() {
    offerHostMethods(*this, [](const std::string& call) { logLine("host: " + call); });
}

std::int64_t DesktopHost::wallClockMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DeviceLanguage DesktopHost::deviceLanguage() const {
    // In the order in which translated programs consult them.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty())
            continue;
        // "zh_CN.UTF-8" gives "zh" and "ja:en" gives "ja". A locale without a separator, such as
        // "C", is taken whole and ends as Other.
        const std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
        if (code == "zh")
            return DeviceLanguage::Chinese;
        if (code == "ja")
            return DeviceLanguage::Japanese;
        // The first variable that is not empty decides, even when its language is not one of the
        // three.
        return code == "en" ? DeviceLanguage::English : DeviceLanguage::Other;
    }
    return DeviceLanguage::English;
}

bool DesktopHost::openUrl(const std::string& url) {
    const auto link = desktopLink(url);
    if (link && openOnDesktop(*link))
        return true;
    logLine(link ? "host: cannot start xdg-open" : "host: only web and mail links are opened");
    return false;
}

void DesktopHost::setTextInput(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<std::string> desktopLink(const std::string& url) {
    if (url == kOwnMarketPage)
        return "mailto:?subject=What%20I%20think%20of%20Cliffhop";
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // Refuses spaces and control characters. The byte is unsigned so that UTF-8 above 127 passes;
    // as a signed char it would be negative and fail.
    const bool printable = std::ranges::all_of(url, [](unsigned char byte) { return byte > ' '; });
    return known && printable ? std::optional(url) : std::nullopt;
}

std::string userDataFolder() {
    // A relative path is ignored, as if the variable were not set.
    if (const std::string dataHome = environment("XDG_DATA_HOME"); dataHome.starts_with('/'))
        return dataHome + "/cliffhop";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/.local/share/cliffhop";
}

} // namespace cliffhop
