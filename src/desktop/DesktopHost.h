// The host that a player meets: the real clock, the locale's language, and links that open on the desktop.
#pragma once

#include "engine/host/Host.h"
#include "kit/base/Namespace.h"

#include <optional>

namespace cliffhop {

class DesktopHost : public Host {
public:
    DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::int64_t wallClockMs() const override;
    DeviceLanguage deviceLanguage() const override;
    bool openUrl(const std::string& url) override;
    void setTextInput(bool active) override;
};

/// What the desktop is given for a link. Links also come from ad servers, so only web and mail links pass.
/// There is no market here: the game's own page in it becomes a mail, in which to say what one thinks of the game.
[[nodiscard]] std::optional<std::string> desktopLink(const std::string& url);

/// Where progress is kept unless the player says otherwise; empty when the user has no home.
std::string userDataFolder();

} // namespace cliffhop
