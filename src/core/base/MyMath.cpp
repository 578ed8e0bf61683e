/*
 * Plane geometry with angles in degrees, angle differences within a cycle, and random numbers.
 * Directions are derived from the slope of a vector plus a correction for its quadrant, and
 * polar() turns a length and an angle back into a vector. Rounding is part of the result, so the
 * order of operations and the mix of float and double matter as much as the constants.
 */
#include "core/base/MyMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace cliffhop::MyMath {
namespace {

// Recorded races depend on these two to the last bit.
constexpr double kDegreesPerRadian = 57.29578399658203;
constexpr float kPi = 3.1415925f;

// Gives -90 to 90 and cannot tell opposite vectors apart; callers rule out x = 0 and correct the
// half-plane.
float slopeInDegrees(Vec2 vector) {
    return static_cast<float>(std::atan(static_cast<double>(vector.y / vector.x)) * kDegreesPerRadian);
}

Vec2 polar(float length, float angle) {
    const double radians = angle * kPi / 180;
    return {static_cast<float>(length * std::cos(radians)), static_cast<float>(length * std::sin(radians))};
}

/// Has the sign of `value`.
float remainderOf(float value, float cycle) {
    return value - cycle * std::trunc(value / cycle);
}

} // namespace

float getOriginAngle(Vec2 vector) {
    if (vector.x == 0)
        return vector.y < 0 ? 270 : 90;
    const float angle = slopeInDegrees(vector);
    if (vector.x < 0)
        return angle + 180;
    // A vector along the positive x axis gives 360, not 0. For (1, -1) the slope of -45 becomes
    // 315.
    return vector.y <= 0 ? angle + 360 : angle;
}

float getVectorLength(Vec2 vector) {
    return vector.length();
}

Vec2 getVectorBySpeedAndAngle(float speed, float angle) {
    const float direction = angle > 0 ? remainderOf(angle, 360) : 360 - remainderOf(angle, 360);
    // Within one degree of an axis the vector is laid exactly on it, so 89.5 gives {0, speed}.
    const auto isAlong = [direction](float axis) { return std::abs(direction - axis) < 1; };
    if (isAlong(0) || isAlong(360))
        return {speed, 0};
    if (isAlong(90))
        return {0, speed};
    if (isAlong(180))
        return {-speed, 0};
    if (isAlong(270))
        return {0, -speed};
    return polar(speed, direction);
}

float getCycleNumDiff(float a, float b, float cycle) {
    const auto reduce = [cycle](float value) {
        const float rest = remainderOf(value, cycle);
        return rest < 0 ? rest + cycle : rest;
    };
    const float direct = reduce(a) - reduce(b);
    // The same difference taken the other way round the cycle. For 350 and 10 in a cycle of 360,
    // direct is 340 and this is -20, which wins.
    const float around = direct > 0 ? direct - cycle : direct + cycle;
    // Compares whole parts only; on a tie the direct difference stays.
    return std::abs(std::trunc(around)) < std::abs(std::trunc(direct)) ? around : direct;
}

bool compareAngle(short a, short b) {
    const auto reduce = [](int angle) {
        if (angle < 0)
            return angle % 360 + 360;
        return angle > 360 ? angle % 360 : angle;
    };
    return reduce(a) == reduce(b);
}

float getIncludedAngle(Vec2 p, Vec2 q) {
    if (p.x == q.x)
        return p.y >= q.y ? 90 : 270;
    const float angle = slopeInDegrees(q - p);
    // The direction from `q` to `p`: (0, 0) and (1, 1) give 45 + 180 = 225. Results run from -90
    // to 270.
    return q.x > p.x ? angle + 180 : angle;
}

Vec2 getVectorScaleBy(Vec2 vector, float factor) {
    return polar(vector.length() * factor, getOriginAngle(vector));
}

Vec2 getVectorByPoints(Vec2 p, Vec2 q) {
    return q - p;
}

Vec2 getVectorRorateBy(Vec2 vector, float angle) {
    // `angle` is the direction of the result; only the length of `vector` is used.
    return polar(vector.length(), angle);
}

int getRandomNumber(int a, int b) {
    const std::int64_t low = std::min(a, b);
    // In 64 bits, as the distance between two ints can exceed an int.
    const std::int64_t span = std::max(a, b) - low;
    // The larger bound is never drawn: 0 and 3 give 0, 1 or 2. Equal bounds return early, since a
    // remainder by 0 is undefined.
    return span == 0 ? a : static_cast<int>(low + lrand48() % span);
}

} // namespace cliffhop::MyMath
