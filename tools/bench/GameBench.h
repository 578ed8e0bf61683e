// The real game, headless, in an offscreen window of 1136x640, with sound going to a dummy device: the race scene of a
// career stage with its HUD, its effects and the stage's shipped ghost, ridden by the autopilot.
#pragma once

#include "desktop/GlWindow.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace cliffhop {
class KvPlayLayer;
}

namespace cliffhop::bench {

/// A challenger stage of the first map: it ships a rival's run, which races as a ghost.
constexpr int kBenchMap = 1;
constexpr int kBenchStage = 4; ///< Stage 5, from 0.

class GameBench {
public:
    /// Opens the window, starts the game and draws its first frame.
    [[nodiscard]] Failure open();
    /// Draws a frame and waits until it is on the window.
    void drawFrame();
    /// Goes on from the first frame to a quiet main menu, without the guide or the day's pop-ups.
    [[nodiscard]] Failure reachMenu();
    /// Into the race of that stage, as the stage selector would, on its own track or on another track file.
    [[nodiscard]] Failure enterStage(const std::string& trackFile = {});

    /// Rides the race on screen for up to that much game time, or until the attempt is over, calling `frame` in place
    /// of each frame. The autopilot holds its keys between its polls.
    [[nodiscard]] Failure ride(double seconds, const std::function<void(KvPlayLayer&)>& frame);
    /// Leaves a race or any screen for the main menu.
    [[nodiscard]] Failure backToMenu();

    Driver& driver() { return driver_; }
    GlWindow& window() { return window_; }

private:
    GlWindow window_; // Outlives the engine.
    ScratchFolder data_;
    Driver driver_;
};

} // namespace cliffhop::bench
