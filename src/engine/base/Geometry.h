// Points, boxes and transforms. Lengths are design pixels and y points up.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// A box by its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& r) const {
        return x <= r.right() && r.x <= right() && y <= r.top() && r.y <= top();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The upright box around the image of `box`.
    Rect apply(const Rect& box) const;
    /// The point that maps to `p`; infinitely far away when the map flattens the plane.
    Vec2 unapply(Vec2 p) const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.origin)};
    }
};

/// Anchors: the point of a node's content box that stands on its position.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace anchor

} // namespace engine
