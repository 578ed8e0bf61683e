/*
 * Stands obstacles, pickups and scenery on the ground of a track. A table pairs each name with a
 * function that reads its settings from a Piece, takes its place from the Builder and asks there
 * for the heights and slopes it needs, so the ground under a piece has to be known by the time it
 * runs. The functions keep no state of their own: all they make goes into the Builder. Most also
 * reserve the stretch they cover, which the scattering of props in Landscape.cpp checks before it
 * uses a spot.
 */
#include "bake/track/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake::track {
namespace {

/// Makes a crate or a barrel a quarter of a kilogram, so that each unit of impulse gives it 300 pixels a second.
constexpr double kLooseDensity = 0.9;

/// Sends loose things flying out of the picture as the rider reaches them. Left to themselves they would be shoved
/// along the whole track, and trip him at every bump.
void scatterOnContact(Builder& builder, const std::vector<Object*>& things) {
    std::vector<std::string> commands;
    Points corners;
    for (Object* thing : things) {
        const int id = builder.idOf(*thing);
        // The id varies the impulse, so that neighbours fly differently: id 7 gets 5 and 5, id 8
        // gets 6 and 4.
        commands.push_back(fmt::format("lforce,{0},{1},{2},0;remove,{0},0.9", id, 4 + id % 3, 4 + id % 2));
        corners.insert(corners.end(), {thing->bounds.low, thing->bounds.high});
    }
    const auto [low, high] = Bounds::of(corners);
    // The trigger's points are replaced by a box round all the things, drawn out 40 to the left so
    // that the rider sets it off before he touches the first. One call makes one trigger, so
    // everything passed in flies together.
    builder.trigger(low.x, fmt::to_string(fmt::join(commands, ";"))).points = {low - Point{40, 0}, high};
    builder.reserve(low.x - 40, high.x + 40);
}

void nitro(Builder& builder, const Piece& piece) {
    const Point place = builder.placeOf(piece) + Point{0, piece.number("height", {20, 1500}, 40)};
    // Race records name the bottles that were taken.
    builder.idOf(builder.add(moTypes::Nitro, place, Bounds::around(place, 40), Depth::Pickups));
}

void sign(Builder& builder, const Piece& piece) {
    const Point foot = builder.placeOf(piece);
    const std::string kind =
        piece.choice("kind", {"go", "up", "down", "jump", "flip", "danger", "slow", "duck", "slippery"});
    builder.image("sign_" + kind, foot + Point{0, 56}, Depth::Supports);
    builder.reserve(foot.x - 60, foot.x + 60);
}

void prop(Builder& builder, const Piece& piece) {
    const std::string name = piece.word("name");
    // A null result must end in fail(), which may not return: the prop is dereferenced below.
    const Prop* found = builder.world().findProp(name);
    if (!found)
        piece.fail("this world has no prop '" + name + "'");
    const Point foot = builder.placeOf(piece);
    const double scale = piece.number("scale", {0.4, 1.5}, 1);
    builder.prop(*found, foot, scale);
    builder.reserve(foot.x - found->size.x * scale / 2, foot.x + found->size.x * scale / 2);
}

void spikes(Builder& builder, const Piece& piece) {
    const Point from = builder.placeOf(piece);
    const Point to = builder.onGround(from.x + piece.number("length", {64, 2000}, 192));
    addSpikes(builder, from, to);
    builder.reserve(from.x - 40, to.x + 40);
}

void crates(Builder& builder, const Piece& piece) {
    constexpr double kSide = 40;
    const Point foot = builder.placeOf(piece);
    const int count = piece.whole("count", {1, 10}, 2);
    // Each row holds one crate fewer than the row beneath, so more rows than crates would leave
    // the top ones empty. A count of 4 in 2 rows makes 4 + 3 = 7 crates.
    const int rows = piece.whole("rows", {1, static_cast<double>(count)}, std::min(count, 2));
    const double angle = builder.slopeAt(foot.x);
    // Holds addresses while further boxes are added, so the builder must not move objects it has
    // already made.
    std::vector<Object*> pile;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < count - row; ++i) {
            // Centres lie 43 apart along the slope and 41 apart away from it, so crates of 40
            // start with small gaps instead of overlapping. Each row shifts by half a step: the
            // first crate of row 1 is at (21.5, 61.5) before the turn.
            const Point offset{(i + row / 2.0) * (kSide + 3), (row + 0.5) * (kSide + 1)};
            pile.push_back(
                &builder.box("part_crate", foot + turned(offset, angle), {kSide, kSide}, kLooseDensity, angle));
        }
    }
    scatterOnContact(builder, pile);
}

void barrels(Builder& builder, const Piece& piece) {
    constexpr double kRadius = 22;
    const Point foot = builder.placeOf(piece);
    const int count = piece.whole("count", {1, 10}, 2);
    // At least the diameter plus 2, which is 46, so that neighbours on level ground do not touch.
    const double spacing = piece.number("spacing", {2 * kRadius + 2, 600}, 70);
    for (int i = 0; i < count; ++i) {
        const Point centre = builder.onGround(foot.x + i * spacing) + Point{0, kRadius + 1};
        // Unlike the crates, each barrel has a trigger to itself and stays put until the rider
        // reaches it.
        scatterOnContact(builder, {&builder.circle("part_barrel", centre, kRadius, kLooseDensity)});
    }
}

void logs(Builder& builder, const Piece& piece) {
    constexpr double kRadius = 30;
    const Point foot = builder.placeOf(piece);
    const int count = piece.whole("count", {1, 12}, 1);
    const double spacing = piece.number("spacing", {40, 1000}, 260);
    const double height = piece.number("height", {6, 40}, 14);
    for (int i = 0; i < count; ++i) {
        // The height is what shows above the ground. At 14 the centre lies 16 below the surface,
        // and 46 of the log's 60 are buried.
        const Point centre = builder.onGround(foot.x + i * spacing) + Point{0, height - kRadius};
        builder.circle("part_log", centre, kRadius, 1).set("body_type", 1);
        builder.reserve(centre.x - 2 * kRadius, centre.x + 2 * kRadius);
    }
}

void kicker(Builder& builder, const Piece& piece) {
    constexpr Point kSize{240, 80};
    const Point foot = builder.placeOf(piece);
    const double scale = piece.number("scale", {0.5, 2}, 1);
    const double angle = builder.slopeAt(foot.x + kSize.x * scale / 2);
    const auto corner = [&](double x, double y) { return foot + turned(Point{x, y} * scale, angle); };
    // The sloping face rises 82 over 246, one in three, from a point 6 before the foot and 2 below
    // it. It therefore comes out of the ground exactly at the foot, with no lip for a wheel to
    // hit.
    builder.solid(moTypes::GroundPolygon, {corner(-6, -2), corner(kSize.x, -2), corner(kSize.x, kSize.y)},
                  GroundType::Smoke);
    builder.image("part_kicker", corner(kSize.x / 2, kSize.y / 2), Depth::Supports, angle, scale);
    builder.reserve(foot.x, foot.x + kSize.x * scale);
}

void ledge(Builder& builder, const Piece& piece) {
    constexpr Point kGirder{128, 24};
    const Point left = builder.placeOf(piece) + Point{0, piece.number("height", {40, 1500})};
    const int count = piece.whole("count", {1, 24}, 4);
    // A single box carries the whole ledge, its top at the given height, so there are no seams
    // between girders. The girders themselves are only images.
    builder.solid(moTypes::GroundBox, {left - Point{0, kGirder.y}, left + Point{count * kGirder.x, 0}},
                  GroundType::Smoke);
    for (int i = 0; i < count; ++i) {
        const Point centre = left + Point{(i + 0.5) * kGirder.x, -kGirder.y / 2};
        builder.image("part_girder", centre, Depth::Bodies);
        // Every third girder and the last get a support: with six girders, numbers 0, 3 and 5.
        if (i % 3 == 0 || i == count - 1)
            builder.truss(builder.onGround(centre.x) - Point{0, 10}, centre);
    }
}

void seesaw(Builder& builder, const Piece& piece) {
    constexpr double kHalf = 260;
    constexpr double kTop = 9;
    constexpr double kPivotHeight = 56;
    // The pivot is a little beyond the middle, so the near end rests on the ground.
    constexpr double kOffCentre = 14;
    const Point foot = builder.placeOf(piece);
    const Point pivot = builder.onGround(foot.x + kHalf) + Point{0, kPivotHeight};
    // Chosen so that the near end comes down almost to level ground: (56 + 9 - 5) / 274 gives
    // about 12.7 degrees, which leaves the underside of the tip about 2 above it.
    const double tilt = degrees(std::asin((kPivotHeight + kTop - 5) / (kHalf + kOffCentre)));
    const Points outline{{-kHalf, kTop},      {-kHalf, kTop - 3}, {-kHalf + 70, -kTop},
                         {kHalf - 70, -kTop}, {kHalf, kTop - 3},  {kHalf, kTop}};
    // The outline is relative to the beam's centre, which sits 14 down the slope from the pivot.
    // That makes the near arm 274 long and the far one 246.
    Object& beam = builder.polygon("part_seesaw", pivot - turned({kOffCentre, 0}, tilt), outline, 1, tilt);
    builder.join(JointType::Revolute, beam, pivot);
    builder.image("part_trestle", pivot - Point{0, 26}, Depth::Supports);
    builder.image("part_pin", pivot, Depth::Fittings);
    builder.reserve(foot.x, foot.x + 2 * kHalf);
}

void tunnel(Builder& builder, const Piece& piece) {
    constexpr double kMouth = 240;
    const double from = builder.placeOf(piece).x;
    const double span = piece.number("length", {600, 4000});
    const double clearance = piece.number("height", {170, 700}, 270);
    // The shortest tunnel, 600, gets 7 edges, so the divisions by this number are never by zero.
    const int edges = static_cast<int>(span / 80);
    Points floor, ceiling, roof;
    Point ground = builder.onGround(from);
    for (int i = 0; i <= edges; ++i) {
        const double along = span * i / edges;
        // The roof keeps its height over a pit, whose whole depth the back wall covers.
        const double x = from + along;
        ground = builder.isCliffAt(x) ? Point{x, ground.y} : builder.onGround(x);
        // Looks one edge to either side as well, so that the back wall is already down at full
        // depth where a pit begins.
        double lowest = builder.onGround(x).y;
        for (double beside : {x - span / edges, x + span / edges}) {
            if (builder.isCliffAt(beside))
                lowest = std::min(lowest, builder.onGround(beside).y);
        }
        // Runs from 0 at a mouth to 1 from 240 inwards. With a clearance of 270 the ceiling comes
        // down from 330 to 270, or 282 at odd points, while the roof climbs from 380 towards 480
        // in the middle.
        const double inside = std::sin(std::min({along / kMouth, (span - along) / kMouth, 1.0}) * kPi / 2);
        floor.push_back({x, lowest - 30});
        ceiling.push_back(ground + Point{0, clearance + 60 * (1 - inside) + (i % 2) * 12});
        roof.push_back(ground + Point{0, clearance + 110 + 50 * inside + 50 * std::sin(along / span * kPi)});
    }
    const auto closed = [](Points lower, const Points& upper) {
        lower.insert(lower.end(), upper.rbegin(), upper.rend());
        return lower;
    };
    builder.fill(builder.world().own("cave"), closed(floor, ceiling), Depth::BackWall);
    Points rock = closed(ceiling, roof);
    builder.fill(builder.world().own("soil"), rock, Depth::Soil);
    // Closes the ring, so that the loop and the solid edges below include the left mouth.
    rock.push_back(rock.front());
    for (size_t i = 1; i < rock.size(); ++i) {
        // The ring follows the ceiling to the right and the roof back to the left, so only roof
        // edges have a falling x. The upright mouths count as cliff.
        const bool isRoof = rock[i].x < rock[i - 1].x;
        builder.strip(rock[i], rock[i - 1], isRoof ? *builder.world().surface : kCliff);
    }
    builder.solid(moTypes::GroundEdges, rock, builder.world().surface->type);
    for (size_t i = 0; i < ceiling.size(); ++i) {
        if (i == 0 || i + 1 == ceiling.size())
            builder.truss(floor[i], ceiling[i] + Point{0, 10});
        else if (i % 4 == 2)
            builder.image("part_lantern", ceiling[i] - Point{0, 36}, Depth::Supports);
    }
    builder.reserve(from - 60, from + span + 60);
}

constexpr PieceKind kKinds[] = {{"nitro", nitro},   {"sign", sign},       {"prop", prop},    {"spikes", spikes},
                                {"crates", crates}, {"barrels", barrels}, {"logs", logs},    {"kicker", kicker},
                                {"ledge", ledge},   {"seesaw", seesaw},   {"tunnel", tunnel}};

} // namespace

std::span<const PieceKind> fixturePieces() {
    return kKinds;
}

void addSpikes(Builder& builder, Point from, Point to) {
    constexpr double kPitch = 64;
    // Lower and narrower than they look: a near miss is a miss.
    constexpr double kHeight = 34;
    constexpr double kMargin = 12;
    // Rounds to whole spikes and spreads them evenly: a length of 200 gets 3, each about 67 wide.
    // Even a very short stretch gets one.
    const int count = std::max(1, static_cast<int>(std::round((to.x - from.x) / kPitch)));
    Points tips;
    for (int i = 0; i < count; ++i) {
        const Point foot = builder.onGround(between(from, to, (i + 0.5) / count).x);
        const double angle = builder.slopeAt(foot.x);
        builder.image(builder.world().own("spikes"), foot + turned({0, 26}, angle), Depth::Hazards, angle);
        tips.push_back(foot + turned({0, kHeight}, angle));
    }
    // The ends go on the ground, 12 inside the stretch, so the deadly line rises from the surface,
    // runs from tip to tip and comes down again.
    tips.insert(tips.begin(), builder.onGround(from.x + kMargin));
    tips.push_back(builder.onGround(to.x - kMargin));
    builder.solid(moTypes::GroundEdges, tips, GroundType::Hazard);
}

} // namespace bake::track
