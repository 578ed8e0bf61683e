// A player who has no idea what the game is about.
#pragma once

#include "drive/Driver.h"

namespace cliffhop {

struct MonkeyReport {
    double seconds = 0; ///< Of game time.
    int scenes = 0;     ///< Scenes that took over, the first of each launch included.
    int launches = 1;
    double longestStay = 0; ///< In seconds, on one scene.
};

/// Taps, drags, presses keys and types for that much game time; the driver's seed decides. When the game ends itself
/// it is launched again on the same data, as a player would. It fails on a scene that nothing leads away from: one
/// that has run for longer than any race, and then stays in spite of a minute of the back key and its buttons.
[[nodiscard]] Failure playAtRandom(Driver& driver, double seconds, MonkeyReport& report);

} // namespace cliffhop
