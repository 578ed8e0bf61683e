/*
 * Maps boxes forwards and points backwards through an affine transform.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(box.origin());
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // Edges that point left or down pull the corner with them. A quarter turn of a 4 by 2 box at
    // the origin has across (0, 4) and up (-2, 0), giving corner (-2, 0), width 2 and height 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::unapply(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        // No finite box contains this point, so hit tests on a flattened shape fail.
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {kFar, kFar};
    }
    const Vec2 d = p - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
}

} // namespace engine
