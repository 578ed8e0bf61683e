// Between the picture and the physics. Sprites, tracks and tables are in pixels and clockwise degrees; Box2D is in
// metres and counter-clockwise radians.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <box2d/b2_math.h>

namespace cliffhop {

inline constexpr float kPixelsPerMetre = 76;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;
/// Seconds of one physics step.
inline constexpr float kPhysicsStep = 1.0f / 60;

constexpr float toMetres(float pixels) {
    return pixels / kPixelsPerMetre;
}

inline b2Vec2 toMetres(Vec2 pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}

inline Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * kPixelsPerMetre, metres.y * kPixelsPerMetre};
}

constexpr float toRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}

/// The rotation of a sprite that follows a body.
constexpr float toRotation(float bodyAngle) {
    return -(bodyAngle * kDegreesPerRadian);
}

} // namespace cliffhop
