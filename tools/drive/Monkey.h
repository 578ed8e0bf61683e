// A player who has no idea what the game is about.
#pragma once

#include "drive/Driver.h"

namespace cliffhop {

/// Taps, drags, presses keys and types for that much game time, or until the game ends. The driver's seed decides.
void playAtRandom(Driver& driver, double seconds);

} // namespace cliffhop
