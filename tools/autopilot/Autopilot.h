// A rider for tests and tools, who has the player's buttons and nothing else. He leans toward the slope that he is on
// or will land on, and stops on a deck that has to carry him. One rider rides one race.
#pragma once

#include "autopilot/Controls.h"
#include "autopilot/Lookout.h"

#include <optional>
#include <string>
#include <vector>

namespace cliffhop {

class KvPlayLayer;

enum class Flips { None, Front, Back };

/// Something to do differently between two places of a track, learnt from a run that failed.
struct Advice {
    enum class Kind {
        Careful,    ///< Stop before whatever is in the way, until it has cleared.
        SpeedLimit, ///< `value` pixels a second.
        FlatOut,    ///< Whatever the pace.
        Wait,       ///< Stop, and stand for `value` seconds.
        Pitch,      ///< Land with the nose `value` degrees up.
        NoStunts,   ///< Neither flips nor bought nitro.
    };

    Kind kind;
    float fromX;
    float toX;
    float value = 0;

    std::string describe() const;
};

struct RidingStyle {
    /// The share of the bike's top speed that he keeps to, except before a jump.
    float pace = 1;
    /// A beginner: he holds the throttle and does nothing else.
    bool throttleOnly = false;
    /// He stops before closed gates and open bridges, instead of trusting them to be ready when he arrives.
    bool careful = false;
    /// Wherever there is air time for them.
    Flips flips = Flips::None;
    int mostFlipsPerJump = 2;
    /// Bought bottles, fired on straight ground.
    int nitros = 0;
    /// Where two pieces of a kind overlap, the later holds.
    std::vector<Advice> advice;
};

class Autopilot {
public:
    explicit Autopilot(RidingStyle style = {}) : style_(std::move(style)) {}

    /// What to hold until the next poll. Ask once every kPollInterval of a running race.
    Controls decide(const KvPlayLayer& layer);

private:
    struct Situation;

    const Advice* adviceAt(float x, Advice::Kind kind) const;
    LeanButton chooseLean(const Situation& now) const;
    SpeedButton chooseSpeed(const Situation& now);
    std::optional<Obstacle> obstacleToStopAt(const Situation& now) const;
    float speedLimit(const Situation& now) const;
    bool isWaiting(const Situation& now);
    SpeedButton holdSpeed(const Situation& now, float speed, float wanted) const;
    bool wantsNitro(const Situation& now) const;

    RidingStyle style_;
    float takeOffAngle_ = 0;
    bool braking_ = false; // Speed-down was pressed while rolling, so it does not reverse.
    float waited_ = 0;
    int nitrosFired_ = 0;
};

} // namespace cliffhop
