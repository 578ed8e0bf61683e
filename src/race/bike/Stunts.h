// The codes in which flips and boosts are reported.
#pragma once

namespace cliffhop {

enum class FlipType { Front = 1, Back = 2 };

enum class NitroSource {
    Bottle = 0,  ///< Picked up on the track.
    Control = 1, ///< Bought, and fired by the player.
};

struct FlipCount {
    int front = 0;
    int back = 0;
};

} // namespace cliffhop
