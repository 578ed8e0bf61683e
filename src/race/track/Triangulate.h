// Cuts a polygon into triangles by clipping its ears one after another.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <span>
#include <vector>

namespace cliffhop {

using Vector2d = Vec2;

namespace Triangulate {

/// Positive for a counter-clockwise outline.
double Area(std::span<const Vector2d> contour);
/// For a counter-clockwise triangle, whose edges belong to it.
bool InsideTriangle(Vector2d a, Vector2d b, Vector2d c, Vector2d point);
/// Whether the corner at `tip` of a counter-clockwise outline is an ear: convex, and with no other corner in it.
bool Snip(std::span<const Vector2d> outline, std::size_t tip);
/// Appends three points for each triangle. False when it finds no more ears, as in an outline that crosses itself.
bool Process(std::span<const Vector2d> contour, std::vector<Vector2d>& result);

} // namespace Triangulate

class PRPolygonTriangulator {
public:
    /// Of a bad outline, the triangles that could be found.
    std::vector<Vector2d> triangulateVertices(std::span<const Vector2d> points) const;
};

} // namespace cliffhop
