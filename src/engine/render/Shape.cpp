/*
 * Builds polygons, boxes and circles as one list of coloured triangles in the node's own space.
 * Drawing and hit testing both read that list, so they agree on the outline. Boxes and circles are
 * turned into corners and go through addPolygon(), which adds the fill and then the border over
 * it.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool triangleContains(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // The sign tells which way the corners go round. Multiplying each side's test by it makes both
    // directions work; a flat triangle has 0 and contains nothing, and a point on an edge counts
    // as inside.
    const float turn = cross(b - a, c - a);
    return turn != 0 && cross(b - a, point - a) * turn >= 0 && cross(c - b, point - b) * turn >= 0 &&
           cross(a - c, point - c) * turn >= 0;
}

Vec2 normalOf(Vec2 edge) {
    const float length = edge.length();
    // Two equal corners have no direction between them. The zero normal lets mitreAt() use the
    // other edge's alone.
    return length > 0 ? Vec2{edge.y, -edge.x} / length : Vec2{};
}

/// From a corner to where its two edges meet once each is moved sideways by 1.
Vec2 mitreAt(std::span<const Vec2> corners, std::size_t index) {
    const std::size_t count = corners.size();
    const Vec2 before = normalOf(corners[index] - corners[(index + count - 1) % count]);
    const Vec2 after = normalOf(corners[(index + 1) % count] - corners[index]);
    constexpr float kSharpest = 0.1f;
    // At a square's corner the normals (0, -1) and (1, 0) give (1, -1). Where the outline nearly
    // turns back the divisor nears 0; its lower limit keeps the tip within about 4.5 times half
    // the border's width.
    return (before + after) / std::max(1 + before.x * after.x + before.y * after.y, kSharpest);
}

} // namespace

void Shape::addPolygon(std::span<const Vec2> corners, Color fill, Border border) {
    soleRect_.reset();
    // A fan from the first corner, which fills convex outlines correctly. Fewer than three corners
    // give no fill.
    for (std::size_t i = 2; i < corners.size(); ++i)
        addTriangle(corners[0], corners[i - 1], corners[i], fill);
    if (border.width > 0)
        addBorder(corners, border);
}

void Shape::addRect(const Rect& box, Color fill, Border border) {
    // Has to be asked before addPolygon(), which adds triangles and resets soleRect_.
    const bool sole = triangles_.empty() && border.width <= 0;
    const std::array<Vec2, 4> corners{
        {box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}};
    addPolygon(corners, fill, border);
    if (sole)
        soleRect_ = box;
}

void Shape::addCircle(Vec2 center, float radius, int corners, Color fill, Border border) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    addPolygon(points, fill, border);
}

void Shape::clear() {
    triangles_.clear();
    soleRect_.reset();
}

bool Shape::covers(Vec2 point) const {
    // Colour plays no part, so a fully transparent fill covers its points too.
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        if (triangleContains(triangles_[i].position, triangles_[i + 1].position, triangles_[i + 2].position, point))
            return true;
    }
    return false;
}

void Shape::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawTriangles(triangles_, state.transform, nullptr, Blend::Normal, state.alpha);
}

void Shape::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    for (const Vec2 corner : {a, b, c})
        triangles_.push_back({.position = corner, .color = color});
}

void Shape::addBorder(std::span<const Vec2> corners, Border border) {
    for (std::size_t from = 0; from < corners.size(); ++from) {
        const std::size_t to = (from + 1) % corners.size();
        // Half the width goes to either side of the edge. Neighbouring edges compute the same
        // mitre at their shared corner, so their strips meet without a gap.
        const Vec2 fromSide = mitreAt(corners, from) * (border.width / 2);
        const Vec2 toSide = mitreAt(corners, to) * (border.width / 2);
        addTriangle(corners[from] - fromSide, corners[from] + fromSide, corners[to] + toSide, border.color);
        addTriangle(corners[from] - fromSide, corners[to] + toSide, corners[to] - toSide, border.color);
    }
}

} // namespace engine
