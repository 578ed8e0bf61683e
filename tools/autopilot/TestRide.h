// One run of the autopilot in a bare race, and what was seen on the way. The same setup and style give the same run.
#pragma once

#include "autopilot/Autopilot.h"
#include "autopilot/BareRace.h"

namespace cliffhop {

/// Pixels and seconds of the race clock.
struct RideReport {
    struct Jump {
        Vec2 from;
        Vec2 to;
        float speed = 0; ///< At the take-off.
        float airTime = 0;
        FlipCount flips;
    };

    /// Something that was made where the player could see it appear.
    struct PopIn {
        std::string picture;
        Rect box;
        float riderX = 0;
    };

    bool finished = false;
    /// None for a run that neither finished nor crashed: it got stuck.
    KvPlayLayer::Crash crash = KvPlayLayer::Crash::None;
    float time = 0;
    Vec2 end;
    float endSpeed = 0;
    float finishX = 0;
    float topSpeed = 0;
    FlipCount flips;
    int nitros = 0;
    std::vector<Jump> jumps; ///< Those of half a second or more.
    std::vector<PopIn> popIns;

    /// "finished", "stuck", or the kind of crash.
    std::string_view outcome() const;
};

struct RideOptions {
    /// Called after each frame from the start of the clock.
    std::function<void(const BareRace&)> afterFrame;
    /// Goes on until the layer has ended the race, and so has saved its record, instead of stopping at the outcome.
    bool playOut = false;
};

RideReport testRide(const RaceSetup& setup, const RidingStyle& style, const RideOptions& options = {});

struct SolvedRide {
    RidingStyle style; ///< With the advice that it took.
    RideReport report; ///< Of the run that got furthest.
    RideReport firstRun;
    int runs = 0;
};

/// Rides, and after each failure tries other ways through that place, until it finishes or none gets further.
SolvedRide solveRide(const RaceSetup& setup, const RidingStyle& style);

/// The ways to ride the place where a run ended, from the one that costs the least time.
std::vector<Advice> alternativesAt(float x, const RidingStyle& style);

} // namespace cliffhop
