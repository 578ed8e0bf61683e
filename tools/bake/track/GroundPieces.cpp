/*
 * Lays the line of the ground piece by piece, from left to right. Each function in the table reads
 * its settings and moves the Builder's cursor on by one or more edges, except the one that only
 * changes the surface. Pieces therefore depend on their order: each starts where the last one
 * ended.
 */
#include "bake/track/Pieces.h"

#include <algorithm>

namespace bake::track {
namespace {

constexpr Range kLength{20, 8000};
constexpr Range kRise{-3000, 3000};

/// Lays ground whose height above the cursor is `shape` of the share of `span` covered.
template <typename Shape>
void layCurve(Builder& builder, double span, Shape shape) {
    // Edges about 16 long, but never fewer than 6, so that short curves still look round. A span
    // of 264 gets 16 edges of 16.5.
    const int edges = std::max(6, static_cast<int>(span / 16));
    for (int i = 1; i <= edges; ++i) {
        // Only differences are laid, so a constant added to the shape would change nothing.
        const double rise = shape(static_cast<double>(i) / edges) - shape(static_cast<double>(i - 1) / edges);
        builder.lineBy({span / edges, rise});
    }
}

void layWaves(Builder& builder, int count, double span, double height, double rise) {
    // The rise applies to each wave anew and adds up over the count. The doubled share takes
    // easeInOut up to 2, so it has to be defined beyond 1.
    for (int i = 0; i < count; ++i)
        layCurve(builder, span, [=](double share) { return height * easeInOut(2 * share) + rise * easeInOut(share); });
}

void flat(Builder& builder, const Piece& piece) {
    builder.lineBy({piece.number("length", kLength), 0});
}

void slope(Builder& builder, const Piece& piece) {
    const Point step{piece.number("length", kLength), piece.number("rise", kRise)};
    // Over a length of 100, a rise of 173 passes and 174 fails.
    if (std::abs(heading(step)) > 60)
        piece.fail("steeper than 60 degrees; use a drop");
    builder.lineBy(step);
}

void curve(Builder& builder, const Piece& piece) {
    layWaves(builder, 1, piece.number("length", kLength), 0, piece.number("rise", kRise));
}

void hills(Builder& builder, const Piece& piece) {
    layWaves(builder, piece.whole("count", {1, 20}, 1), piece.number("length", {200, 8000}),
             piece.number("height", {-1500, 1500}), piece.number("rise", kRise, 0));
}

void bumps(Builder& builder, const Piece& piece) {
    layWaves(builder, piece.whole("count", {1, 30}, 4), piece.number("length", {80, 400}, 220),
             piece.number("height", {-60, 60}, 14), piece.number("rise", {-100, 100}, 0));
}

void ramp(Builder& builder, const Piece& piece) {
    // It bends up over the first part and runs straight to the lip, so that the motorbike leaves it without spin.
    constexpr double kBend = 0.55;
    const double span = piece.number("length", {100, 2000}, 480);
    const double gradient = std::tan(radians(piece.number("angle", {3, 60}, 20)));
    // The gradient of this parabola grows evenly from 0 to that of the straight part, so the two
    // join without a corner. With the defaults it climbs about 48 over 264, and the straight adds
    // about 79 over 216.
    layCurve(builder, span * kBend, [=](double share) { return gradient * span * kBend * share * share / 2; });
    builder.lineBy(Point{1, gradient} * (span * (1 - kBend)));
    // Without this, smoothing would round off the lip.
    builder.ground().keepCorner();
}

void drop(Builder& builder, const Piece& piece) {
    const double height = piece.number("height", {10, 2000});
    // A wall still needs some width, as the ground has one height for every x. A drop of 80 is 14
    // wide.
    builder.wallBy(4 + height / 8, -height);
}

void steps(Builder& builder, const Piece& piece) {
    const int count = piece.whole("count", {1, 20}, 3);
    const double tread = piece.number("length", {100, 2000}, 300);
    const double rise = piece.number("rise", {-400, 80});
    for (int i = 0; i < count; ++i) {
        if (rise < 0) {
            builder.wallBy(4 - rise / 8, rise);
        } else {
            // A wheel cannot climb a wall, so a step up is bevelled.
            builder.ground().keepCorner();
            // The steepest step, 80, is 164 wide, about 26 degrees. Both its corners are kept, the
            // lower one by marking the vertex laid before it.
            builder.lineBy({20 + rise * 1.8, rise});
            builder.ground().keepCorner();
        }
        builder.lineBy({tread, 0});
    }
}

void surface(Builder& builder, const Piece& piece) {
    const std::string kind = piece.word("kind");
    // Lays nothing itself. An unknown name must end in fail(), as the pointer is dereferenced
    // below.
    const Surface* found = findSurface(kind);
    if (!found)
        piece.fail("there is no surface '" + kind + "'");
    builder.setSurface(*found);
}

constexpr PieceKind kKinds[] = {{"flat", flat},   {"slope", slope}, {"curve", curve},
                                {"hills", hills}, {"bumps", bumps}, {"ramp", ramp},
                                {"drop", drop},   {"steps", steps}, {"surface", surface}};

} // namespace

std::span<const PieceKind> groundPieces() {
    return kKinds;
}

} // namespace bake::track
