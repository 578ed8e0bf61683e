/*
 * Plays the game through `driver_` and turns a step that fails into a test failure at the line of
 * the script that asked for it. start() keeps its options and gives the driver a function that
 * sets up the recording and the deployment and then makes the game; restart() starts again from
 * those options. The steps report through require(), which does nothing for an empty Failure and
 * otherwise throws, so the code after it can count on success.
 */
#include "support/Scenario.h"

#include "engine/base/Log.h"
#include "game/Game.h"
#include "kit/base/Deployment.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace support {

using namespace cliffhop;

void Scenario::TearDown() {
    driver_.stop();
    for (const std::string& missing : driver_.missing())
        ADD_FAILURE() << missing;
}

void Scenario::start(Options options, Caller caller) {
    options_ = std::move(options);
    const auto makeWatchedGame = [this] {
        // Log and audio are hooked up before makeGame(), so that what it logs is caught too.
        // Neither list is cleared here, so both run on through a restart.
        redirectLog([this](std::string_view line) { log_.emplace_back(line); });
        audio().observe([this](const Audio::Event& event) { audioEvents_.push_back(event); });
        // The addresses come first, so that `beforeLaunch` can still change any of them.
        deployment().setEveryUrl(options_.server);
        if (options_.beforeLaunch)
            options_.beforeLaunch();
        return makeGame();
    };
    const LaunchOptions launch{.dataFolder = folder_.path(), .size = options_.size};
    require(driver_.start({launch, options_.language, options_.date, options_.seed, makeWatchedGame}), caller);
}

void Scenario::restart(double secondsLater, Caller caller) {
    stop();
    host().skipSeconds(secondsLater);
    Options options = options_;
    // A date left in place would set the clock back to it and undo the seconds just skipped.
    options.date.clear();
    start(std::move(options), caller);
}

void Scenario::play(std::string_view script, Caller caller) {
    require(driver_.run(script), caller);
}

void Scenario::playUntil(const std::function<bool()>& done, double seconds, Caller caller) {
    if (!driver_.runUntil(done, seconds))
        require(fmt::format("it has not happened after {} s", seconds), caller);
}

void Scenario::shot(const std::string& file, Caller caller) {
    play("shot " + inQuotes(file), caller);
}

int Scenario::count(std::string_view name) const {
    return static_cast<int>(findOnScreen({std::string(name), true}).size());
}

Sighting Scenario::find(std::string_view name, std::optional<int> index, Caller caller) {
    const auto found = chooseOnScreen({std::string(name), true}, index);
    if (!found)
        require(fmt::format("{} is not on screen", name), caller);
    // Reached only with a value, as require() throws without one.
    return *found;
}

std::vector<std::string> Scenario::playedSounds() const {
    return filesPlayed(audioEvents_);
}

void Scenario::require(const Failure& failure, const Caller& caller) const {
    if (!failure)
        return;
    // The screen can be described only while the game runs.
    const std::string message = *failure + (driver_.isRunning() ? "\nOn screen:\n" + describeScreen() : "");
    const int line = static_cast<int>(caller.line());
    ADD_FAILURE_AT(caller.file_name(), line) << message;
    // GoogleTest takes this as a failure that has been reported already, and ends the test.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, caller.file_name(), line, ""});
}

} // namespace support
