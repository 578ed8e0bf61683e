// Runs the real game without a window or sound, faster than real time, and plays it through the real input path.
#pragma once

#include "autopilot/Autopilot.h"
#include "desktop/Arguments.h"
#include "desktop/GlWindow.h"
#include "drive/ScriptedHost.h"
#include "engine/Engine.h"
#include "engine/input/Listeners.h"

#include <map>
#include <random>

namespace cliffhop {

/// Nothing, or one line that says what went wrong.
using Failure = std::optional<std::string>;

struct DriveOptions : LaunchOptions {
    DeviceLanguage language = DeviceLanguage::English;
    /// Where the clock starts, in local time. Empty: where it stands.
    std::string date;
    /// The game seeds its random numbers from the clock, so the clock starts this many milliseconds, modulo 1000,
    /// after the date. The monkey uses all of it.
    unsigned seed = 0;
    /// Makes the application, once the engine runs and the settings are loaded. Empty: the game.
    std::function<std::unique_ptr<Application>()> makeApplication;
};

/// What the autopilot of `ride learning` has learnt of one stage from its falls, as solveRide does between runs.
struct RideLesson {
    RidingStyle style;           ///< With the advice that has got it furthest.
    float furthest = -1;         ///< Where the furthest attempt ended; below 0 before the first.
    std::vector<Advice> untried; ///< Ways through that place, in the order to try them.
    std::optional<Advice> trying;
};

class Driver {
public:
    Driver() = default;
    ~Driver() { stop(); }

    /// Stops what runs and launches anew.
    [[nodiscard]] Failure start(const DriveOptions& options);
    /// Ends the game as closing its window does.
    void stop();
    /// Ends the game, if it runs, and launches it again on the same data, the clock running on as it was.
    [[nodiscard]] Failure relaunch();
    /// Started, and not ended by itself.
    bool isRunning() const;

    /// Runs the commands, one a line, up to the first that fails; the failure names the line.
    [[nodiscard]] Failure run(std::string_view script);
    /// What the game has asked for in vain, each with the line that was running then.
    const std::vector<std::string>& missing() const { return missing_; }

    ScriptedHost& host() { return host_; }
    /// By stage and motorbike; kept for the driver's life, restarts of the game included.
    std::map<std::string, RideLesson>& rideLessons() { return rideLessons_; }
    std::mt19937& random() { return random_; }

    // What commands are made of. Each takes game time, and does nothing once the game has ended.

    void runFrames(int count);
    /// Runs frames until `done` holds; false when it does not within that much game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double seconds);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);
    void setKey(Key key, bool down);
    void pressKey(Key key);

    /// Draws the scene as it stands and saves it as a PNG file.
    [[nodiscard]] Failure shot(const std::string& file);

private:
    Failure launch(const DriveOptions& options);
    Failure runLine(std::string_view line);
    void noteMissing(std::string_view occasion);

    ScriptedHost host_;
    DriveOptions options_;
    std::mt19937 random_;
    std::optional<GlWindow> window_; // Opened by the first shot: most runs draw nothing.
    std::optional<Engine> engine_;
    std::vector<std::string> missing_;
    std::size_t missingNoted_ = 0; // Of the running engine's list.
    std::map<std::string, RideLesson> rideLessons_;
};

} // namespace cliffhop
