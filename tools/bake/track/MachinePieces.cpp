/*
 * Builds the machines of a track, each from one parsed piece. A build function asks the Builder
 * for the piece's place, adds bodies, joints and pictures there, and sets a trigger some distance
 * before or past it. What happens when the rider comes is a string of commands parted by
 * semicolons. The commands name objects by id, so an object has to be added before the text that
 * mentions it. Pieces that move along a path are started by startOnApproach, and those with a
 * lever go through addSwitch.
 */
#include "bake/track/Pieces.h"

#include <fmt/format.h>

namespace bake::track {
namespace {

/// Commands take whole impulses, in the units of the physics.
long impulseFor(double mass, double speed) {
    // The division turns pixels a second into metres a second. A mass of 10.66 at 800 gives 112.2,
    // sent as 112; with a light, slow body the result can round to 0.
    return std::lround(mass * speed / kPixelsPerMetre);
}

// The radius must be in metres before it is squared, or the mass would be 76 * 76 times too great.
// Radius 70 at density 4 gives about 10.66.
double discMass(double radius, double density) {
    return kPi * std::pow(radius / kPixelsPerMetre, 2) * density;
}

/// Two legs and a beam, `height` above `foot`.
void addGantry(Builder& builder, Point foot, double halfWidth, double height) {
    // The top is measured from the foot, but each leg starts from the ground at its own x. On a
    // slope the legs therefore differ in length while the beam stays level.
    const double top = foot.y + height;
    for (double x : {foot.x - halfWidth, foot.x + halfWidth})
        builder.truss(builder.onGround(x) - Point{0, 10}, {x, top});
    builder.truss({foot.x - halfWidth - 14, top}, {foot.x + halfWidth + 14, top});
    builder.reserve(foot.x - halfWidth - 40, foot.x + halfWidth + 40);
}

void gate(Builder& builder, const Piece& piece) {
    constexpr Point kDoor{36, 240};
    constexpr double kTravel = 250;
    const Point foot = builder.placeOf(piece);
    Object& door = builder.box("part_door", foot + Point{0, kDoor.y / 2 + 3}, kDoor, 2);
    Object& rail = builder.join(JointType::Prismatic, door, door.position);
    // The door can travel from where it is built to 250 above. Its top edge then goes from 243 to
    // 493 above the foot, just under the beam at 506.
    rail.set("axie_vec", Point{0, 1}).set("e_limit", 1).set("limit_low", 0).set("limit_up", kTravel);
    addGantry(builder, foot, 32, kDoor.y + kTravel + 16);
    // The motor gets whole metres a second: 532 gives 7. The lower limit of 76 keeps the speed
    // from rounding to 0.
    const long speed = std::lround(piece.number("speed", {76, 1000}, 532) / kPixelsPerMetre);
    addSwitch(builder, triggerPlace(piece, foot.x, 700), fmt::format("jmotor,{},{},3000,0", builder.idOf(rail), speed));
}

void boulder(Builder& builder, const Piece& piece) {
    constexpr double kRadius = 70;
    constexpr double kDensity = 4;
    const Point foot = builder.placeOf(piece);
    const double speed = piece.number("speed", {-1200, 1200}, 800);
    const double height = piece.number("height", {0, 900}, 230);
    Object& rock = builder.circle("part_boulder", foot + Point{0, height + kRadius + 2}, kRadius, kDensity);
    const int id = builder.idOf(rock);
    // At height 0 the rock starts on the ground, so there is nothing to hold up.
    if (height > 0) {
        builder.image("part_girder", foot + Point{0, height - 10}, Depth::Supports);
        builder.truss(foot - Point{0, 10}, foot + Point{0, height - 10});
    }
    // The spin that makes it roll at that speed rather than skid.
    const double mass = discMass(kRadius, kDensity);
    // A solid disc's inertia is half its mass times the radius squared, and rolling turns it at
    // speed over radius, which leaves mass * radius * speed / 2. For 800 that is about 51.7, sent
    // as -52: the minus sign makes it clockwise, as rolling towards the finish requires.
    const long spin = -impulseFor(mass * kRadius / kPixelsPerMetre / 2, speed);
    // The usual lead is negative, which puts the trigger 60 past the foot: the boulder sets off
    // once the rider has gone by.
    builder.trigger(triggerPlace(piece, foot.x, -60),
                    fmt::format("enable,{0},1;lforce,{0},{1},0,0;rforce,{0},{2},0;remove,{0},{3}", id,
                                impulseFor(mass, speed), spin, numberText(piece.number("life", {1, 60}, 10))),
                    fmt::format("enable,{},0", id));
    builder.reserve(foot.x - kRadius, foot.x + kRadius);
}

void wrecker(Builder& builder, const Piece& piece) {
    constexpr double kRadius = 42;
    constexpr double kDensity = 3;
    const Point foot = builder.placeOf(piece);
    const double rope = piece.number("rope", {80, 500}, 170);
    const Point centre = foot + Point{0, piece.number("height", {20, 800}, 180) + kRadius};
    Object& ball = builder.circle("part_wrecker", centre, kRadius, kDensity);
    // The rope is as long as the gap between its anchor and the top of the ball, so it starts
    // straight. With the defaults the centre is 222 and the anchor 434 above the foot, the same
    // height as the gantry's beam below.
    builder.rope(centre + Point{0, kRadius + rope}, ball, centre + Point{0, kRadius});
    addGantry(builder, foot, 150, centre.y - foot.y + kRadius + rope);
    const long push = impulseFor(discMass(kRadius, kDensity), piece.number("speed", {-900, 900}, 450));
    builder.trigger(triggerPlace(piece, foot.x, 1100), fmt::format("lforce,{},{},0,0", builder.idOf(ball), push));
}

void mill(Builder& builder, const Piece& piece) {
    constexpr double kArm = 160;
    const Point foot = builder.placeOf(piece);
    // Adding the arm leaves `height` free under the lowest vane tip: 180 puts the hub at 340.
    const Point hub = foot + Point{0, piece.number("height", {10, 800}, 180) + kArm};
    Object& first = builder.box("part_vane_across", hub, {2 * kArm, 20}, 3);
    Object& second = builder.box("part_vane_upright", hub, {20, 2 * kArm}, 3);
    // Welded into one cross, the second vane turns with the first, which alone has the axle and
    // its motor.
    builder.join(JointType::Weld, second, hub, &first);
    const int axle = builder.idOf(builder.join(JointType::Revolute, first, hub));
    builder.truss(foot - Point{0, 10}, hub);
    builder.image("part_cog", hub, Depth::Fittings);
    builder.trigger(triggerPlace(piece, foot.x, 1400),
                    fmt::format("jmotor,{},{},2000,0", axle, piece.whole("speed", {-4, 4}, 1)));
    builder.reserve(foot.x - kArm, foot.x + kArm);
}

/// Starts a widget on its path at a fixed distance, so that the rider meets it in the same phase every time.
void startOnApproach(Builder& builder, const Piece& piece, Object& widget, double x, double usualLead) {
    const int id = builder.idOf(widget);
    builder.trigger(triggerPlace(piece, x, usualLead), fmt::format("setmove,{},1", id),
                    fmt::format("setmove,{},0", id));
}

void crusher(Builder& builder, const Piece& piece) {
    constexpr Point kBlock{130, 110};
    constexpr double kTravel = 240;
    const Point foot = builder.placeOf(piece);
    const Point down = foot + Point{0, kBlock.y / 2 + 12};
    Object& block = builder.box("part_crusher", down, kBlock, 1).set("gnd_type", GroundType::Hazard);
    // A leg's speed stands with the stop it leaves, so the block rises at 480 and comes down at
    // 720. At its lowest it stays 12 above the foot.
    builder.moveAlong(block, {{down, 480, piece.number("open", {0.2, 10}, 1.6)},
                              {down + Point{0, kTravel}, 720, piece.number("shut", {0.1, 10}, 0.5)}});
    addGantry(builder, foot, kBlock.x / 2 + 10, kTravel + kBlock.y + 30);
    startOnApproach(builder, piece, block, foot.x, 900);
}

void mine(Builder& builder, const Piece& piece) {
    const Point foot = builder.placeOf(piece);
    const Point from = foot + Point{0, piece.number("height", {0, 1500}, 230)};
    const Point travel{piece.number("run", {-1500, 1500}, 0), piece.number("rise", {-1000, 1000}, 120)};
    const double speed = piece.number("speed", {20, 900}, 160);
    Object& ball = builder.circle("part_mine", from, 30, 1).set("gnd_type", GroundType::Hazard);
    builder.moveAlong(ball, {{from, speed, 0.2}, {from + travel, speed, 0.2}});
    builder.truss(foot - Point{0, 10}, from);
    // Run and rise may both be 0, and then there is no path to draw a truss along.
    if (length(travel) > 0)
        builder.truss(from, from + travel);
    startOnApproach(builder, piece, ball, foot.x, 1400);
    builder.reserve(foot.x - 60, foot.x + 60);
}

void burner(Builder& builder, const Piece& piece) {
    const Point foot = builder.placeOf(piece);
    Object& flame = builder.animation("part_flame_", 4, 0.07, foot + Point{0, 84}, Depth::Hazards);
    // The picture and the deadly box are separate objects. One delay serves both, so that the
    // flame does not vanish while its heat remains, or the reverse.
    Object& heat = builder.solid(moTypes::GroundBox, {foot - Point{16, 0}, foot + Point{16, 140}}, GroundType::Hazard);
    builder.image("part_burner", foot - Point{0, 12}, Depth::Fittings);
    const std::string delay = numberText(piece.number("delay", {0, 5}, 0.3));
    addSwitch(builder, triggerPlace(piece, foot.x, 700),
              fmt::format("remove,{0},{2};remove,{1},{2}", builder.idOf(flame), builder.idOf(heat), delay));
    builder.reserve(foot.x - 60, foot.x + 60);
}

void dynamite(Builder& builder, const Piece& piece) {
    constexpr Point kRock{76, 62};
    constexpr int kRows = 3;
    constexpr double kDensity = 2;
    constexpr double kMass = kRock.x * kRock.y * kDensity / kPixelsPerMetre / kPixelsPerMetre;
    const Point foot = builder.placeOf(piece);
    // The blast waits at its first frame, which the rocks hide.
    Object& blast = builder.animation("part_blast_", 10, 0.05, foot + Point{0, 90}, Depth::Hazards);
    // One pass of 10 frames at 0.05 takes half a second, which is the delay after which the
    // command below removes the blast.
    blast.set("enable", 0).set("loops", 1);
    Object& charge = builder.image("part_dynamite", foot + Point{-50, 34}, Depth::Fittings);
    std::string commands =
        fmt::format("enable,{0},1;remove,{0},0.5;remove,{1},0", builder.idOf(blast), builder.idOf(charge));
    // The rows hold 3, 2 and 1 rocks. Each rock adds its own commands to the string, so a single
    // trigger sets off the whole pile.
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kRows - row; ++i) {
            // Counts rock widths from the middle: -1, 0, 1 in the bottom row, -0.5, 0.5 in the
            // next and 0 on top. It sets both the place and the sideways push, where -1 gives a
            // speed of -20 and 1 gives 620.
            const double across = i - (kRows - row - 1) / 2.0;
            const Point centre = foot + Point{across * (kRock.x + 2), (row + 0.5) * (kRock.y + 1)};
            const int rock = builder.idOf(builder.box("part_rubble", centre, kRock, kDensity));
            // Steeply enough to be over the rider's head before he is there, and out of sight before they go.
            commands += fmt::format(";lforce,{0},{1},{2},0;rforce,{0},{3},0;remove,{0},1", rock,
                                    impulseFor(kMass, 300 + 320 * across), impulseFor(kMass, 1300 + 200 * row),
                                    across < 0 ? 1 : -1);
        }
    }
    addSwitch(builder, triggerPlace(piece, foot.x, 620), commands);
    builder.reserve(foot.x - 2 * kRock.x, foot.x + 2 * kRock.x);
}

constexpr PieceKind kKinds[] = {{"gate", gate},     {"boulder", boulder},  {"wrecker", wrecker},
                                {"mill", mill},     {"crusher", crusher},  {"mine", mine},
                                {"burner", burner}, {"dynamite", dynamite}};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const PieceKind> machinePieces() {
    return kKinds;
}

// The lever's command is joined on after a semicolon, so `onTrigger` should be a command list
// without one at its end. `onReset` is passed on as it is.
void addSwitch(Builder& builder, double x, const std::string& onTrigger, const std::string& onReset) {
    Object& lever =
        builder.animation("part_switch_", 4, 0.04, builder.onGround(x + 30) + Point{0, 36}, Depth::Supports);
    // The lever stays disabled until the trigger enables it, then plays its frames once.
    lever.set("enable", 0).set("loops", 1);
    builder.trigger(x, fmt::format("{};enable,{},1", onTrigger, builder.idOf(lever)), onReset);
    builder.reserve(x - 30, x + 90);
}

} // namespace bake::track
