// What cliffhop-ride does with one track, once the game has started.
#pragma once

#include "autopilot/Autopilot.h"
#include "autopilot/CareerPlan.h"
#include "ride/Photographer.h"

namespace cliffhop {

struct RideCommand {
    RaceSetup setup;
    RidingStyle style;
    bool stageGiven = false; ///< Else a track is raced as the first stage that uses it.
    bool allBikes = false;
    bool search = true;
    bool listJumps = false;
    float traceInterval = 0; ///< Seconds; 0 for none.
    ShotList shots;
    std::string recordFile;

    /// Rides `track`, a baked track's name or a file, and prints how it went. Whether every ride finished.
    bool run(const std::string& track) const;
    /// Rides every planned stage as the plan says, and saves its run into `recordInto` unless that is empty. Whether
    /// every run finished, made its rank time and, on a challenger stage, lost to the best.
    bool runCareer(const CareerPlan& plan, const std::string& recordInto) const;
};

} // namespace cliffhop
