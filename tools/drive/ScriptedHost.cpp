/*
 * Stands in for a device, with a clock that counts frames instead of asking the system. The time
 * is an origin plus the frames run since: setting the clock replaces both, skipping moves only the
 * origin, and runFrame() adds its frame before it steps the engine, so that the step sees the new
 * time. Calls and opened URLs go into lists that drop their oldest entry when full.
 */
#include "drive/ScriptedHost.h"

#include "desktop/HostMethods.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"

#include <cmath>
#include <ctime>

namespace cliffhop {
namespace {

constexpr int kFrameRate = 60;

void keep(std::deque<std::string>& records, const std::string& record) {
    records.push_back(record);
    if (records.size() > ScriptedHost::kKeptRecords)
        records.pop_front();
}

} // namespace

ScriptedHost::ScriptedHost() {
    setDate(kDefaultDate);
    offerHostMethods(*this, [this](const std::string& call) { keep(calls, call); });
}

std::int64_t ScriptedHost::wallClockMs() const {
    // Multiplies the whole count before dividing, so that rounding never adds up: 1 frame gives 16
    // ms, 60 frames give 1000.
    return originMs_ + frames_ * 1000 / kFrameRate;
}

bool ScriptedHost::openUrl(const std::string& url) {
    keep(openedUrls, url);
    return true;
}

void ScriptedHost::setClockMs(std::int64_t sinceEpoch) {
    originMs_ = sinceEpoch;
    frames_ = 0;
}

bool ScriptedHost::setDate(std::string_view date) {
    const std::string text(date);
    std::tm local{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (!rest || *rest != '\0')
        return false;
    // Noted before mktime(), which turns 30 February into a day in March. The -1 below lets it
    // work out daylight saving itself.
    const int day = local.tm_mday;
    local.tm_isdst = -1;
    const std::int64_t seconds = std::mktime(&local);
    if (local.tm_mday != day) // The month is not that long.
        return false;
    setClockMs(seconds * 1000);
    return true;
}

void ScriptedHost::skipSeconds(double seconds) {
    originMs_ += std::llround(seconds * 1000);
}

void ScriptedHost::runFrame() {
    http().awaitReplies();
    ++frames_;
    Engine::current().step();
}

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

} // namespace cliffhop
