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

void avalanche(Builder& builder, const Piece& piece) {
    requireSnow(builder, piece);
    constexpr double kCoreRadius = 120;
    constexpr double kHeadStart = 330;
    constexpr double kLeg = 500;
    constexpr double kAbove = 90;
    constexpr double kBuried = -440;
    // A leg ends when both coordinates have arrived, so a nearly level one would overshoot by far.
    constexpr double kLeastRise = 50;
    const double x = builder.placeOf(piece).x;
    const double end = x + piece.number("length", {1500, 12000});
    const double speed = piece.number("speed", {400, 1400}, 1040);

    std::vector<Stop> path{{builder.onGround(x - kHeadStart) + Point{0, kBuried}, 0}};
    const auto goTo = [&](Point to) {
        // `speed` is its progress along the track, however steep the leg.
        const Point leg = to - path.back().at;
        path.back().speed = speed * length(leg) / leg.x;
        path.push_back({to, 0});
    };
    for (double along = x - kHeadStart + kLeg; along < end; along += kLeg) {
        const double height = builder.onGround(along).y + kAbove;
        const double before = path.back().at.y;
        goTo({along, std::abs(height - before) < kLeastRise ? before : height});
    }
    path.back().wait = kForEver;
    goTo(builder.onGround(path.back().at.x + kLeg) + Point{0, kBuried});

    Object& snow = builder.circle(builder.world().own("avalanche"), path.front().at, kCoreRadius, 1);
    makeDeadly(snow);
    builder.moveAlong(snow, path);
    releaseAt(builder, x, snow);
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
    const double lead = piece.number("lead", {-200, 1500}, 0);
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
