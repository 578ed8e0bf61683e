/*
 * Digs a pit into the track for each crossing and builds what carries the rider over it. A piece's
 * function reads its settings and calls dig, which moves the cursor to the far rim and returns
 * both rims; the rest is placed from those, not from the cursor. Moving parts are driven by text
 * commands that carry an object's id, sent by triggers or switches. The table at the end ties the
 * names of the pieces to their functions.
 */
#include "bake/track/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake::track {
namespace {

constexpr Point kDeck{400, 24};
/// Between a deck and the rock, so that they never rub.
constexpr double kPlay = 6;
// Seconds, given as the wait at a last stop: finite, but more than two and a half hours.
constexpr double kForEver = 9999;
constexpr double kStepsPerSecond = 60;

// The ground points at the top of the pit's two walls, where the rider leaves the track and meets
// it again.
struct Rims {
    Point near;
    Point far;
};

void addPool(Builder& builder, Point from, Point to) {
    constexpr double kDepth = 70;
    constexpr double kWave = 128;
    // The liquid reaches 40 pixels into the walls on both sides and 10 below the floor, so that no
    // gap shows at the sloping foot of a wall.
    const Points corners{from - Point{40, 10}, to + Point{40, kDepth}};
    builder.add(moTypes::TexturedRect, corners, Depth::Pool).set("imgname", builder.world().own("liquid.png"));
    // The deadly box ends 20 pixels below the top of the liquid.
    builder.solid(moTypes::GroundBox, {from, to + Point{0, kDepth - 20}}, GroundType::Hazard);
    const double span = corners[1].x - corners[0].x;
    const double waves = std::ceil(span / kWave);
    // Whole waves are squeezed to fit: a pool 444 wide takes 4 waves 111 apart at a scale of
    // 0.867. The 0.01 added below makes neighbours overlap slightly.
    const double scale = span / waves / kWave;
    for (int i = 0; i < waves; ++i) {
        const Point centre{corners[0].x + (i + 0.5) * span / waves, corners[1].y + 6};
        builder.animation(builder.world().own("pool_"), 4, 0.14, centre, Depth::Hazards).set("scale", scale + 0.01);
    }
}

/// Digs the pit that every crossing spans, with the piece's `depth` and `hazard`. `sag` is the lowest that the
/// crossing itself goes.
Rims dig(Builder& builder, const Piece& piece, double span, double rise, double sag = 0) {
    constexpr double kWall = 24;
    const Point near = builder.cursor();
    // Relative to the near rim. The depth counts from the lowest of the near rim, the far rim and
    // the crossing: a rise of -100 and a depth of 190 put the floor at -290, and the far wall then
    // climbs 190.
    const double floor = std::min(sag, rise) - piece.number("depth", {120, 900}, 190);
    builder.wallBy(kWall, floor);
    const Point from = builder.cursor();
    // The two walls take their widths out of the span, so the far rim lies exactly `span` and
    // `rise` from the near one. The span must therefore exceed 48.
    builder.ground().lineTo(from + Point{span - 2 * kWall, 0}, kCliff);
    if (piece.choice("hazard", {"spikes", "pool"}) == "spikes")
        addSpikes(builder, from, builder.cursor());
    else
        addPool(builder, from, builder.cursor());
    builder.wallBy(kWall, rise - floor);
    builder.reserve(near.x - 40, near.x + span + 40);
    return {near, builder.cursor()};
}

/// Where a deck's centre is when it lies level with a rim, just beyond it.
Point deckBeyond(Point rim) {
    // The deck's top is flush with the rim and its end kPlay away from it.
    return rim + Point{kDeck.x / 2 + kPlay, -kDeck.y / 2};
}

void gap(Builder& builder, const Piece& piece) {
    dig(builder, piece, piece.number("length", {120, 3000}), piece.number("rise", {-1500, 400}, 0));
}

void bridge(Builder& builder, const Piece& piece) {
    constexpr Point kPlank{40, 14};
    // A slack bridge sags until its far end trips the front wheel; one much tighter than this thrashes.
    constexpr double kTightening = 28;
    constexpr double kStepOff = 6;
    const int planks = piece.whole("planks", {5, 30}, 12);
    const double span = planks * kPlank.x;
    const double rise = piece.number("rise", {-span / 4, span / 4}, 0);
    // The planks' full length is the slanted distance between the bridge's ends, so the pit is
    // narrower when they differ in height: 12 planks with a rise of 120 span 464.8 across, not
    // 480. The limit of a quarter of the span on `rise` keeps the root real.
    const auto [near, far] = dig(builder, piece, std::sqrt(span * span - rise * rise) + 2 * kPlay, rise - kStepOff);
    // The far rim was dug kStepOff lower than `rise`, and this end adds it back. The last plank's
    // top is thus 6 pixels above the rim, and wheels step down off the bridge instead of hitting
    // an edge.
    const Points ends{near + Point{kPlay, -kPlank.y / 2}, far - Point{kPlay, kPlank.y / 2 - kStepOff}};
    builder.add(moTypes::Bridge, ends)
        .set("seg_offset", Point{-kTightening / 2 / std::max(planks, 12), 0})
        .set("imgname", "part_plank.png")
        .set("seg_count", planks)
        .set("seg_width", kPlank.x)
        .set("seg_height", kPlank.y);
    builder.image("part_post", near + Point{-16, 22}, Depth::Supports);
    builder.image("part_post", far + Point{16, 22}, Depth::Supports);
}

/// The line of a trestle's road from its near rim: a wave, and a ramp after it if `lipAngle` is not 0.
Points trestleRoad(double span, double rise, double hump, double lipAngle) {
    constexpr double kEdge = 120;
    Points road{{0, 0}};
    // Rounding down makes edges at least kEdge long: a length of 500 gives 4 of 125.
    const int edges = static_cast<int>(span / kEdge);
    for (int i = 1; i <= edges; ++i) {
        const double share = static_cast<double>(i) / edges;
        road.push_back({span * share, rise * easeInOut(share) + hump * easeInOut(2 * share)});
    }
    if (lipAngle > 0) {
        // The ramp bends up gradually and ends in two straight edges: an angle of 18 goes through
        // 3.6, 9 and 14.4 degrees first.
        for (double bend : {0.2, 0.5, 0.8, 1.0, 1.0})
            road.push_back(road.back() + turned({kEdge, 0}, lipAngle * bend));
    }
    return road;
}

void trestle(Builder& builder, const Piece& piece) {
    constexpr double kGirderDepth = 24;
    constexpr size_t kGirdersPerLeg = 3;
    const double missing = piece.number("gap", {0, 1500}, 0);
    Points road =
        trestleRoad(piece.number("length", {480, 4000}), piece.number("rise", {-1200, 1200}, 0),
                    piece.number("height", {-600, 600}, 0), missing > 0 ? piece.number("angle", {5, 40}, 18) : 0);
    // With a gap, the far rim lies beyond the lip and `fall` below it; without one, the road ends
    // on the rim.
    const Point end = road.back() + Point{missing, missing > 0 ? -piece.number("fall", {0, 1200}, 120) : 0};
    // The pit depends on the road's end and lowest point, so the road is worked out from zero
    // first and moved to the near rim afterwards.
    const Point near = dig(builder, piece, end.x, end.y, Bounds::of(road).low.y).near;
    for (Point& point : road)
        point = point + near;

    builder.solid(moTypes::GroundEdges, road, GroundType::Smoke);
    for (size_t i = 1; i < road.size(); ++i) {
        const double angle = heading(road[i] - road[i - 1]);
        const Point centre = between(road[i - 1], road[i], 0.5) - turned({0, kGirderDepth / 2}, angle);
        builder.image("part_girder", centre, Depth::Bodies, angle);
        // Counted back from the far end, so the last girder has a leg whatever the length, and
        // then every third before it.
        if ((road.size() - i) % kGirdersPerLeg == 1)
            builder.truss(builder.onGround(centre.x) - Point{0, 10}, centre);
    }
}

void drawbridge(Builder& builder, const Piece& piece) {
    constexpr double kRaised = 65;
    const auto [near, far] = dig(builder, piece, kDeck.x + 2 * kPlay, 0);
    const Point hinge = far - Point{kPlay + kDeck.y / 2, kDeck.y / 2};
    // The level deck is swung about the hinge at its far end, which lifts the near end. The box
    // gets the same angle, so picture and place agree.
    const Point centre = hinge + turned(deckBeyond(near) - hinge, -kRaised);
    Object& leaf = builder.box("part_deck", centre, kDeck, 6, -kRaised);
    Object& joint = builder.join(JointType::Revolute, leaf, hinge);
    joint.set("e_limit", 1).set("limit_low", -kRaised).set("limit_up", 0);
    // The slow negative speed holds the leaf against its low limit. The switch sends a positive
    // speed with the same torque, which brings it down to level at 0.
    joint.set("e_motor", 1).set("motor_speed", -1).set("motor_torque", 20000);
    builder.image("part_cog", hinge, Depth::Fittings);
    addSwitch(builder, triggerPlace(piece, near.x, 900),
              fmt::format("jmotor,{},{},20000,0", builder.idOf(joint), piece.whole("speed", {1, 4}, 2)));
}

void collapse(Builder& builder, const Piece& piece) {
    constexpr Point kSlab{120, 28};
    // The 2 pixels between slabs let one fall without dragging on the next.
    constexpr double kPitch = kSlab.x + 2;
    const int count = piece.whole("count", {2, 16}, 5);
    const double delay = piece.number("delay", {0.1, 5}, 0.35);
    const Point near = dig(builder, piece, count * kPitch + 2 * kPlay, 0).near;
    for (int i = 0; i < count; ++i) {
        const Point centre = near + Point{kPlay + (i + 0.5) * kPitch, -kSlab.y / 2};
        Object& slab = builder.box("part_slab", centre, kSlab, 30);
        // Each slab hangs on a weld of its own, removed `delay` seconds after the rider reaches
        // that slab's near edge, so they drop one after another.
        const int weld = builder.idOf(builder.join(JointType::Weld, slab, centre));
        builder.trigger(centre.x - kSlab.x / 2, fmt::format("remove,{},{}", weld, numberText(delay)));
    }
}

void swing(Builder& builder, const Piece& piece) {
    constexpr double kClear = 20;
    const double height = piece.number("height", {240, 600}, 320);
    const auto [near, far] = dig(builder, piece, kDeck.x + 2 * kClear, -10);
    // The deck's top is 2 pixels below the near rim and 8 above the far one, which was dug 10
    // lower: a step down at both ends.
    Object& deck = builder.box("part_deck", near + Point{kClear + kDeck.x / 2, -kDeck.y / 2 - 2}, kDeck, 8);
    for (double side : {-1, 1}) {
        const Point anchor = deck.position + Point{side * (kDeck.x / 2 - 12), 0};
        builder.rope({anchor.x, near.y + height}, deck, anchor);
    }
    builder.truss(near - Point{30, 10}, near + Point{-30, height});
    // Height counts from the near rim here too, so the beam across the posts is level.
    builder.truss(far + Point{30, -10}, {far.x + 30, near.y + height});
    builder.truss(near + Point{-44, height}, {far.x + 44, near.y + height});
}

/// A deck that waits at the first stop of its path until it is told to go.
int addMovingDeck(Builder& builder, const std::vector<Stop>& path) {
    // The path must have at least one stop, as the deck is built where it starts.
    Object& deck = builder.box("part_platform", path.front().at, kDeck, 1);
    builder.moveAlong(deck, path);
    return builder.idOf(deck);
}

std::string setMove(int id, bool moving) {
    return fmt::format("setmove,{},{}", id, moving ? 1 : 0);
}

void platform(Builder& builder, const Piece& piece) {
    const double travel = piece.number("from", {-600, 600}, 240);
    // Pixels per step, negative if the deck comes from below. Rounding to whole steps lets it land
    // exactly: 240 pixels in 0.6 seconds are 36 steps of 6.67.
    const double step = travel / std::round(piece.number("time", {0.3, 5}, 0.6) * kStepsPerSecond);
    const auto [near, far] = dig(builder, piece, kDeck.x + 2 * kPlay, 0);
    const Point home = deckBeyond(near);
    // A widget comes to rest one whole step after the step that passes its stop, and this one has to end up flush.
    const Point stop = home + Point{0, 1.5 * step};
    const int deck =
        addMovingDeck(builder, {{home + Point{0, travel}, std::abs(step) * kStepsPerSecond, kForEver}, {stop, 0}});
    for (double x : {near.x + 60, far.x - 60})
        builder.truss({x, builder.onGround(x).y - 10}, {x, near.y + std::max(travel, 0.0)});
    addSwitch(builder, triggerPlace(piece, near.x, 900), setMove(deck, true), setMove(deck, false));
}

/// A deck that sets off once the rider is aboard, and stays where it arrives.
void addCarrier(Builder& builder, const Piece& piece, Point from, Point to) {
    // A stop's wait applies on arrival at the next one. So the first leg goes nowhere at speed 0
    // and only spends the boarding time, the second makes the crossing, and the deck then stays at
    // `to`.
    const int deck = addMovingDeck(builder, {{from, 0, piece.number("wait", {0.05, 5}, 0.4)},
                                             {from, piece.number("speed", {60, 600}, 240), kForEver},
                                             {to, 0}});
    Object& trigger = builder.trigger(from.x, setMove(deck, true), setMove(deck, false));
    // Replaces the line across the whole track with a small box over the deck's middle, so that
    // only a rider who is well aboard sets it off.
    trigger.points = {from + Point{-40, 0}, from + Point{20, 300}};
}

void ferry(Builder& builder, const Piece& piece) {
    const auto [near, far] =
        dig(builder, piece, piece.number("length", {600, 3000}, 1100), piece.number("rise", {-600, 600}, 0));
    const Point from = deckBeyond(near);
    // Moves the deck back by its length and the play at both ends, so it stops kPlay short of the
    // far rim.
    const Point to = deckBeyond(far) - Point{kDeck.x + 2 * kPlay, 0};
    builder.truss(near - Point{0, 30}, far - Point{0, 30});
    addCarrier(builder, piece, from, to);
}

void lift(Builder& builder, const Piece& piece) {
    const double rise = piece.number("rise", {-900, 900});
    const auto [near, far] = dig(builder, piece, kDeck.x + 2 * kPlay, rise);
    for (double x : {near.x + 60, far.x - 60})
        builder.truss({x, builder.onGround(x).y - 10}, {x, std::max(near.y, far.y)});
    // The pit is one deck wide, so a vertical move by `rise` brings the deck flush with the far
    // rim.
    addCarrier(builder, piece, deckBeyond(near), deckBeyond(near) + Point{0, rise});
}

void rollers(Builder& builder, const Piece& piece) {
    constexpr double kRadius = 22;
    constexpr double kPitch = 2 * kRadius + 2;
    const int count = piece.whole("count", {3, 24}, 8);
    // Surface speed over radius gives radians a second: 600 becomes -27.3. The minus sign turns
    // the rollers clockwise, so their tops carry the rider towards the far rim.
    const double spin = -piece.number("speed", {-1500, 1500}, 600) / kRadius;
    const auto [near, far] = dig(builder, piece, count * kPitch + 2 * kPlay, 0);
    builder.truss(near - Point{0, kRadius + 4}, far - Point{0, kRadius + 4});
    for (int i = 0; i < count; ++i) {
        // The axle lies one radius down, which puts the rollers' tops level with both rims.
        const Point axle = near + Point{kPlay + (i + 0.5) * kPitch, -kRadius};
        Object& roller = builder.circle("part_roller", axle, kRadius, 20);
        builder.join(JointType::Revolute, roller, axle)
            .set("e_motor", 1)
            .set("motor_speed", spin)
            .set("motor_torque", 500);
    }
}

// A crossing can be used in a track only if it is listed here under its name.
constexpr PieceKind kKinds[] = {{"gap", gap},           {"bridge", bridge}, {"drawbridge", drawbridge},
                                {"collapse", collapse}, {"swing", swing},   {"platform", platform},
                                {"ferry", ferry},       {"lift", lift},     {"rollers", rollers},
                                {"trestle", trestle}};

} // namespace

std::span<const PieceKind> crossingPieces() {
    return kKinds;
}

} // namespace bake::track
