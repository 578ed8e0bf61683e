// Lets the autopilot take the race on screen to its end, by pressing the keys that a player would.
#pragma once

#include "autopilot/Controls.h"
#include "drive/Driver.h"

#include <string_view>

namespace cliffhop {

class KvPlayScene;

/// Null unless the running scene is a race.
KvPlayScene* raceOnScreen();

/// Waits up to 20 s of game time for a race to run, tapping away a guide picture or a talk on the way.
[[nodiscard]] bool awaitRaceStart(Driver& driver);
/// Presses and lets go of the keys, so that those of `controls` are held until the next call.
void holdControls(const Controls& controls);

/// Waits for the start, tapping away a guide picture or a talk, and returns when that attempt is over. `manner` is
/// "well", "slowly", "flips", "learning", "badly" or "crash". To finish with "crash" is a failure, as is to crash with
/// the first three.
[[nodiscard]] Failure rideRace(Driver& driver, std::string_view manner);

} // namespace cliffhop
