/*
 * Process copies an outline, turns the copy counter-clockwise and walks around it, cutting off
 * each corner that Snip accepts until two are left. The direction is settled first because Snip
 * and InsideTriangle take a positive turn to mean inside. triangulateVertices ignores the result
 * of Process, so after a failure it returns the triangles found until then.
 */
#include "race/track/Triangulate.h"

#include <algorithm>
#include <array>

namespace cliffhop {
namespace {

constexpr double kEpsilon = 1e-10;

/// Twice the signed area of the triangle; in double precision, because tracks are long and their corners shallow.
double turn(Vector2d a, Vector2d b, Vector2d c) {
    const double ax = a.x;
    const double ay = a.y;
    return (b.x - ax) * (c.y - ay) - (b.y - ay) * (c.x - ax);
}

/// The places of a corner and of its two neighbours.
std::array<std::size_t, 3> cornerAt(std::size_t tip, std::size_t count) {
    // Adding count before taking 1 keeps the unsigned sum from wrapping: tip 0 of 5 gives 4, 0, 1.
    return {(tip + count - 1) % count, tip, (tip + 1) % count};
}

} // namespace

double Triangulate::Area(std::span<const Vector2d> contour) {
    double sum = 0;
    for (std::size_t i = 2; i < contour.size(); ++i)
        sum += turn(contour[0], contour[i - 1], contour[i]);
    return sum / 2;
}

bool Triangulate::InsideTriangle(Vector2d a, Vector2d b, Vector2d c, Vector2d point) {
    return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
}

bool Triangulate::Snip(std::span<const Vector2d> outline, std::size_t tip) {
    const std::size_t count = outline.size();
    const auto [before, at, after] = cornerAt(tip, count);
    // A straight corner turns by 0 and is therefore no ear.
    if (turn(outline[before], outline[at], outline[after]) < kEpsilon)
        return false;
    for (std::size_t other = (after + 1) % count; other != before; other = (other + 1) % count) {
        if (InsideTriangle(outline[before], outline[at], outline[after], outline[other]))
            return false;
    }
    return true;
}

bool Triangulate::Process(std::span<const Vector2d> contour, std::vector<Vector2d>& result) {
    if (contour.size() < 3)
        return false;

    std::vector<Vector2d> outline(contour.begin(), contour.end());
    if (Area(contour) <= 0)
        std::ranges::reverse(outline);

    std::size_t tip = 0;
    // Failures in a row. A cut resets it, since it can make an ear of a neighbour; two full rounds
    // without one end the search.
    std::size_t misses = 0;
    while (outline.size() >= 3) {
        if (Snip(outline, tip)) {
            for (const std::size_t corner : cornerAt(tip, outline.size()))
                result.push_back(outline[corner]);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else if (++misses == 2 * outline.size()) {
            return false;
        }
        // After a cut, tip already names the next corner, so this passes over it.
        tip = (tip + 1) % outline.size();
    }
    return true;
}

std::vector<Vector2d> PRPolygonTriangulator::triangulateVertices(std::span<const Vector2d> points) const {
    std::vector<Vector2d> triangles;
    Triangulate::Process(points, triangles);
    return triangles;
}

} // namespace cliffhop
