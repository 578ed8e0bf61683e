/*
 * Works out from the time since the last grant how many units are due and how long the next one
 * takes.
 */
#include "menus/widgets/GasRegeneration.h"

#include <algorithm>
#include <limits>

namespace cliffhop {

GasGrant gasDue(Timestamp elapsed, int period) {
    // With a period of 300, 300 seconds give no unit and 0 left, while 650 give two and a full 300
    // left.
    if (elapsed > 0 && elapsed <= period)
        return {.units = 0, .secondsLeft = period - static_cast<int>(elapsed)};
    const auto units = std::clamp<Timestamp>(elapsed / period, 1, std::numeric_limits<int>::max());
    return {.units = static_cast<int>(units), .secondsLeft = period};
}

} // namespace cliffhop
