// Which lean button to hold in the air, so as to come down on both wheels, after a flip or two if there is time.
//
// Leaning answers late, because the rider must first shift his weight. So every way of holding one button for a
// while and then the other is tried on a model of that, and the first move of the best one is made.
#pragma once

#include "autopilot/Controls.h"
#include "autopilot/Lookout.h"
#include "race/bike/DrivingValues.h"

namespace cliffhop {

struct Flight {
    Motion motion;
    float leanPhase = 0;
    Landing landing;
    float takeOffAngle = 0;
    int flipDirection = 0; ///< 1 for back flips, -1 for front flips, 0 for none.
    int mostFlips = 0;
};

LeanButton planLean(const Flight& flight, const DrivingValues& bike);

} // namespace cliffhop
