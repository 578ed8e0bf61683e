// What a rider sees of the world ahead: the slope, where a jump will end, and what is in the way. It only looks.
// Pixels, seconds and counter-clockwise radians.
#pragma once

#include "autopilot/Motion.h"

#include <optional>

class b2Body;
class b2World;

namespace cliffhop {

struct Landing {
    float time = 0; ///< From now.
    float slope = 0;
};

/// Where the road ends for now.
struct Obstacle {
    enum class Kind { Wall, Pit };

    Kind kind;
    Vec2 position;                ///< Of the last good ground.
    const b2Body* deck = nullptr; ///< That ground, when it is a platform that can move.
};

class Lookout {
public:
    explicit Lookout(const b2World& world) : world_(world) {}

    /// Of the ground beneath `point`, over a bike's length; nothing above a void.
    std::optional<float> slopeBelow(Vec2 point) const;
    /// Where a bike that flies freely from now on comes down.
    Landing landingOf(const Motion& motion) const;
    /// Follows the ground from beneath `from` for `distance`.
    std::optional<Obstacle> firstObstacle(Vec2 from, float distance) const;

    /// Whether a platform that can move lies within `distance` ahead.
    bool seesDeck(Vec2 from, float distance) const;
    /// Whether something near a pit's edge looks as if it might come to close the pit.
    bool seesMachineAt(Vec2 edge) const;

private:
    struct Hit {
        Vec2 point;
        Vec2 normal;
        float fraction;
        const b2Body* body;
        bool deadly;
    };

    /// The first thing on the way that the bike would not pass through or knock aside.
    std::optional<Hit> cast(Vec2 from, Vec2 to) const;
    std::optional<Hit> groundBelow(Vec2 point, float depth) const { return cast(point, point - Vec2{0, depth}); }
    bool isBlocked(Vec2 ground, float step) const;

    const b2World& world_;
};

} // namespace cliffhop
