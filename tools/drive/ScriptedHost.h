// A host without a device: its clock and language are whatever they are set to, and it only notes what it is asked.
#pragma once

#include "engine/host/Host.h"
#include "kit/base/Namespace.h"

#include <deque>
#include <string>

namespace cliffhop {

class ScriptedHost : public Host {
public:
    static constexpr std::string_view kDefaultDate = "2026-01-15T12:00:00";

    ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    std::int64_t wallClockMs() const override;
    DeviceLanguage deviceLanguage() const override { return language; }
    bool openUrl(const std::string& url) override;
    void setTextInput(bool active) override { textInput = active; }

    void setClockMs(std::int64_t sinceEpoch);
    /// Sets the clock to a local time written like kDefaultDate; false when it is none.
    bool setDate(std::string_view date);
    void skipSeconds(double seconds);

    /// One frame of the running engine. The clock follows game time, and game time waits for HTTP replies.
    void runFrame();

    DeviceLanguage language = DeviceLanguage::English;
    bool textInput = false;
    /// The records below keep this many of the latest, so that a run of any length holds its memory level.
    static constexpr std::size_t kKeptRecords = 1000;
    /// The host methods called, oldest first, written like "showAdView(1)" or "trackEvent(levelup, level=2, 0)".
    std::deque<std::string> calls;
    std::deque<std::string> openedUrls;

private:
    std::int64_t originMs_ = 0;
    std::int64_t frames_ = 0; // Since the origin.
};

/// The whole frames nearest to that much game time.
int framesIn(double seconds);

} // namespace cliffhop
