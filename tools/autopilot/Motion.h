// How a bike and its rider move as one body. Pixels, seconds and counter-clockwise radians.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class KvMotorCarObj;

struct Motion {
    Vec2 position; ///< Of the centre of mass.
    Vec2 velocity;
    float angle = 0;     ///< Of the line through the axles; it goes on counting through a flip.
    float spin = 0;      ///< Of the whole, leaving out how the wheels turn.
    float inertia = 0;   ///< In Box2D's units.
    float clearance = 0; ///< From the centre of mass down to the ground, when standing on both wheels.

    static Motion of(const KvMotorCarObj& bike);
};

/// The same direction, between -π and π.
float wrapAngle(float radians);

} // namespace cliffhop
