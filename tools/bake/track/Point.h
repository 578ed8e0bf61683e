// Places on a track, in design pixels. x runs towards the finish and y upwards.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace bake::track {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

using Points = std::vector<Point>;

constexpr double kPi = std::numbers::pi;
constexpr double kPixelsPerMetre = 76;

constexpr double radians(double angle) {
    return angle * kPi / 180;
}
constexpr double degrees(double angle) {
    return angle * 180 / kPi;
}

inline double length(Point v) {
    return std::hypot(v.x, v.y);
}
inline Point between(Point a, Point b, double share) {
    return a + (b - a) * share;
}

/// An S from 0 to 1, level at both ends.
inline double easeInOut(double share) {
    return (1 - std::cos(share * kPi)) / 2;
}

/// Degrees anticlockwise from the x axis.
inline double heading(Point v) {
    return degrees(std::atan2(v.y, v.x));
}

/// `v` turned anticlockwise by `angle` degrees.
inline Point turned(Point v, double angle) {
    const double sine = std::sin(radians(angle));
    const double cosine = std::cos(radians(angle));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

} // namespace bake::track
