// How gas comes back with time.
#pragma once

#include "core/base/DateTime.h"

namespace cliffhop {

struct GasGrant {
    int units = 0;       ///< Due now; it may be more than the tank holds. Granting them restarts the clock.
    int secondsLeft = 0; ///< Until the next unit.
};

/// For a tank that is not full, `elapsed` seconds after the last grant, with a unit every `period` seconds.
/// A clock that stands or has gone back gives one unit, and so starts afresh.
GasGrant gasDue(Timestamp elapsed, int period);

} // namespace cliffhop
