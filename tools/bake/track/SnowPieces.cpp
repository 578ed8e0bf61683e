#include "bake/track/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake::track {
namespace {

constexpr double kForEver = 9999;

/// Something deadly that is drawn behind the ground, so that it can come out of it and vanish into it.
void makeDeadly(Object& widget) {
    widget.set("gnd_type", GroundType::Hazard).depth = Depth::Hazards;
}

void releaseAt(Builder& builder, double x, Object& widget) {
    const int id = builder.idOf(widget);
    builder.trigger(x, fmt::format("setmove,{},1", id), fmt::format("setmove,{},0", id));
}

void requireSnow(const Builder& builder, const Piece& piece) {
    if (builder.world().name != "pass")
        piece.fail("only the pass has it");
}

/// Where a surge of snow at x is out of sight, even beside a pit.
Point buriedAt(const Builder& builder, double x) {
    constexpr double kHalfWidth = 480;
    constexpr double kHalfHeight = 300;
    double lowest = builder.onGround(x).y;
    for (double offset = -kHalfWidth; offset <= kHalfWidth; offset += kHalfWidth / 8)
        lowest = std::min(lowest, builder.onGround(x + offset).y);
    return {x, lowest - kHalfHeight};
}

/// A wall of snow that rises behind the rider as he passes x, runs after him and sinks again.
void addSurge(Builder& builder, double x, double speed) {
    constexpr double kCoreRadius = 120;
    constexpr double kHeadStart = 330;
    constexpr int kLegs = 4;
    constexpr double kLeg = 450;
    constexpr double kAbove = 90;
    // A leg ends when both coordinates have arrived, so a nearly level one would overshoot by far.
    constexpr double kLeastRise = 50;

    std::vector<Stop> path{{buriedAt(builder, x - kHeadStart), 0}};
    const auto goTo = [&](Point to) {
        // `speed` is its progress along the track, however steep the leg.
        const Point leg = to - path.back().at;
        path.back().speed = speed * length(leg) / leg.x;
        path.push_back({to, 0});
    };
    for (int leg = 0; leg < kLegs; ++leg) {
        const Point from = path.back().at;
        const Point to = builder.onGround(from.x + kLeg) + Point{0, kAbove};
        goTo({to.x, std::abs(to.y - from.y) < kLeastRise ? from.y : to.y});
    }
    path.back().wait = kForEver;
    goTo(buriedAt(builder, path.back().at.x + kLeg));

    Object& snow = builder.circle(builder.world().own("avalanche"), path.front().at, kCoreRadius, 1);
    makeDeadly(snow);
    builder.moveAlong(snow, path);
    releaseAt(builder, x, snow);
}

/// Little is seen behind the rider, so one wall would soon be out of view. Fresh surges keep it at his heels.
void avalanche(Builder& builder, const Piece& piece) {
    constexpr double kApart = 1200;
    requireSnow(builder, piece);
    const double first = builder.placeOf(piece).x;
    const int surges = piece.whole("surges", {1, 8}, 3);
    const double speed = piece.number("speed", {400, 1400}, 1000);
    for (int i = 0; i < surges; ++i)
        addSurge(builder, first + i * kApart, speed);
}

void icicles(Builder& builder, const Piece& piece) {
    requireSnow(builder, piece);
    constexpr Point kCore{20, 100};
    constexpr double kFallSpeed = 1100;
    constexpr double kBuried = -110;
    const double first = builder.placeOf(piece).x;
    const int count = piece.whole("count", {1, 12}, 3);
    const double spacing = piece.number("spacing", {70, 1000}, 240);
    const double height = piece.number("height", {260, 700}, 310);
    const double lead = piece.number("lead", {-200, 1500}, -80);
    for (int i = 0; i < count; ++i) {
        const Point foot = builder.onGround(first + i * spacing);
        const Point hung = foot + Point{0, height - kCore.y / 2 + 8};
        Object& icicle = builder.box(builder.world().own("icicle"), hung, kCore, 1);
        makeDeadly(icicle);
        builder.moveAlong(icicle, {{hung, kFallSpeed, kForEver}, {foot + Point{0, kBuried}, 0}});
        releaseAt(builder, foot.x - lead, icicle);
    }
}

constexpr PieceKind kKinds[] = {{"avalanche", avalanche}, {"icicles", icicles}};

} // namespace

std::span<const PieceKind> snowPieces() {
    return kKinds;
}

} // namespace bake::track
