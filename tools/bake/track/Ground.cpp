/*
 * Smooths the line of the ground and answers questions about its height, slope and shape. The line
 * is a row of vertices with rising x, each carrying the surface of the edge that ends at it.
 * Smoothing first replaces corners by short curves and then drops the vertices that hardly matter,
 * while cliffs and sharp corners stay as they were laid. The queries find their edge through one
 * shared search, which needs at least two vertices.
 */
#include "bake/track/Ground.h"

#include <algorithm>

namespace bake::track {
namespace {

/// A motorbike at full speed takes off from any tighter crest.
constexpr double kCornerRadius = 1500;
constexpr double kDegreesPerEdge = 2;
constexpr double kMergeTolerance = 1.0;

// Perpendicular distance to the endless line through both points, which must differ.
double distanceToLine(Point point, Point from, Point to) {
    const Point line = to - from;
    const Point offset = point - from;
    return std::abs(line.x * offset.y - line.y * offset.x) / length(line);
}

} // namespace

void Ground::smooth() {
    // Rounding has to come first: it adds many vertices, and merging thins them out again.
    roundCorners();
    mergeEdges();
}

void Ground::raise(double height) {
    for (Vertex& vertex : vertices_)
        vertex.at.y += height;
}

bool Ground::isFixed(size_t index) const {
    // The test for the last vertex must stay in front, since the later ones read index + 1. The
    // first vertex is fixed too, because the constructor gives it the cliff surface, so callers
    // may read index - 1 after a false result.
    return index + 1 == vertices_.size() || vertices_[index].sharp || vertices_[index].surface == &kCliff ||
           vertices_[index + 1].surface == &kCliff;
}

void Ground::roundCorners() {
    std::vector<Vertex> rounded;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& corner = vertices_[i];
        if (isFixed(i)) {
            rounded.push_back(corner);
            continue;
        }
        const Point in = corner.at - vertices_[i - 1].at;
        const Point out = vertices_[i + 1].at - corner.at;
        const double turn = std::abs(heading(out) - heading(in));
        if (turn < kDegreesPerEdge) {
            rounded.push_back(corner);
            continue;
        }
        // The distance at which an arc of that radius would leave each edge: a turn of 10 degrees
        // gives about 131. The limit of 0.45 keeps the curves at both ends of an edge from
        // meeting, so an edge of 200 allows 90.
        const double reach =
            std::min({kCornerRadius * std::tan(radians(turn / 2)), 0.45 * length(in), 0.45 * length(out)});
        const Point from = corner.at - in * (reach / length(in));
        const Point to = corner.at + out * (reach / length(out));
        const int edges = static_cast<int>(std::ceil(turn / kDegreesPerEdge));
        for (int edge = 0; edge <= edges; ++edge) {
            const double share = static_cast<double>(edge) / edges;
            // A quadratic curve with the old corner as its control point, so it leaves and joins
            // the edges in their own directions. The surface changes halfway.
            rounded.push_back({between(between(from, corner.at, share), between(corner.at, to, share), share),
                               share <= 0.5 ? corner.surface : vertices_[i + 1].surface});
        }
    }
    vertices_ = std::move(rounded);
}

void Ground::mergeEdges() {
    const auto isStraight = [this](size_t from, size_t to) {
        for (size_t i = from + 1; i < to; ++i) {
            // Tests every dropped vertex against the new edge, not just the latest, so that small
            // errors cannot add up.
            if (distanceToLine(vertices_[i].at, vertices_[from].at, vertices_[to].at) > kMergeTolerance)
                return false;
        }
        return true;
    };
    std::vector<Vertex> merged{vertices_.front()};
    size_t kept = 0;
    for (size_t i = 1; i < vertices_.size(); ++i) {
        // A level stretch stays exactly level to its ends, because machines are fitted to it.
        const auto isLevel = [this](size_t end) { return vertices_[end].at.y == vertices_[end - 1].at.y; };
        // The last vertex is fixed, so it is kept and the reads of i + 1 stay in range.
        if (isFixed(i) || vertices_[i].surface != vertices_[i + 1].surface || isLevel(i) != isLevel(i + 1) ||
            !isStraight(kept, i + 1)) {
            merged.push_back(vertices_[i]);
            kept = i;
        }
    }
    vertices_ = std::move(merged);
}

std::vector<Ground::Vertex>::const_iterator Ground::edgeAt(double x) const {
    // Leaving out both end vertices means that an x beyond the track finds the first or last edge,
    // and std::prev is valid. An x exactly on an inner vertex belongs to the edge on its left.
    return std::partition_point(vertices_.begin() + 1, vertices_.end() - 1,
                                [x](const Vertex& vertex) { return vertex.at.x < x; });
}

double Ground::heightAt(double x) const {
    const auto edge = edgeAt(x);
    const Point from = std::prev(edge)->at;
    // Clamped, so beyond either end the ground goes on at the height of its end.
    return between(from, edge->at, std::clamp((x - from.x) / (edge->at.x - from.x), 0.0, 1.0)).y;
}

double Ground::slopeAt(double x) const {
    const auto edge = edgeAt(x);
    return heading(edge->at - std::prev(edge)->at);
}

Points Ground::section(double from, double to) const {
    constexpr double kApart = 0.1; // Closer points would coincide in the file.
    Points points{{from, heightAt(from)}};
    for (auto vertex = edgeAt(from); vertex != vertices_.end() && vertex->at.x < to - kApart; ++vertex) {
        if (vertex->at.x > from + kApart)
            points.push_back(vertex->at);
    }
    points.push_back({to, heightAt(to)});
    return points;
}

} // namespace bake::track
