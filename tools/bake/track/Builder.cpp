/*
 * Grows the ground edge by edge from the cursor and gathers the track's objects in one deque. The
 * makers all append through add and then set attributes on the reference it returns, so a caller
 * can go on changing an object while it makes others. Angles come in anticlockwise and are stored
 * negated as "rotate", which localTo relies on. Ids are handed out only once something refers to
 * an object. Without a survey, heights fall back to the cursor's.
 */
#include "bake/track/Builder.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake::track {
namespace {

/// No picture of a track reaches further than this from its centre.
constexpr double kPictureRadius = 300;

/// A point of the track in a widget's own coordinates.
Point localTo(const Object& widget, Point point) {
    // "rotate" holds the negated angle, so turning by it undoes the widget's own turn: for a
    // widget at 30 degrees the offset is turned by -30.
    return turned(point - widget.position, widget.number("rotate"));
}

/// Places for tiles of length `tile` that cover the line, overlapping rather than leaving gaps.
Points tileCentres(Point from, Point to, double tile, double slack) {
    const double span = length(to - from);
    // `slack` is the total gap that may stay open. A span of 600 with tiles of 256 and a slack of
    // 6 needs ceil(594 / 256) = 3 tiles, centred at 128, 300 and 472, so the outer two end exactly
    // at the line's ends.
    const int count = static_cast<int>(std::ceil((span - slack) / tile));
    // One tile sits in the middle, which also keeps count - 1 below from being 0.
    if (count <= 1)
        return {between(from, to, 0.5)};
    Points centres;
    for (int i = 0; i < count; ++i)
        centres.push_back(between(from, to, (tile / 2 + (span - tile) * i / (count - 1)) / span));
    return centres;
}

} // namespace

Builder::Builder(const World& world, const Ground* survey)
    : world_(world), survey_(survey), ground_({0, survey ? survey->heightAt(0) : 0}), surface_(world.surface) {}

void Builder::wallBy(double width, double rise) {
    const Point from = cursor();
    const int ledges = std::max(1, static_cast<int>(std::abs(rise) / 60));
    // Steep at the top and spreading at the foot, with every other edge set back.
    for (int i = 1; i <= ledges; ++i) {
        const double share = static_cast<double>(i) / ledges;
        // The shift of 0.8 of a ledge is less than a whole one, so x still advances at each
        // corner. A fall of 190 over a width of 24 has 3 ledges, at x 1.6, 16 and 24. The last is
        // never shifted, so the wall ends exactly at `width` and `rise`.
        const double ragged = i < ledges && i % 2 == 1 ? share - 0.8 / ledges * (rise < 0 ? 1 : -1) : share;
        ground_.lineTo(from + Point{width * ragged, rise * share}, kCliff);
    }
}

Point Builder::placeOf(const Piece& piece) const {
    const double x = cursor().x + piece.number("at", {-4000, 4000}, 0);
    // The first pass does not know the track's end yet, so only the second can reject a place
    // beyond it.
    if (x < 0 || (survey_ && x > survey_->end().x))
        piece.fail("'at' puts it off the track");
    return onGround(x);
}

bool Builder::isReserved(double from, double to) const {
    // Stretches that merely touch do not overlap.
    return std::ranges::any_of(reserved_, [=](Range range) { return from < range.high && to > range.low; });
}

Object& Builder::add(moTypes type, Point position, Bounds bounds, Depth depth) {
    // Appending to a deque leaves references to its other elements valid; join and rope depend on
    // that, as they add an object while holding a widget.
    objects_.push_back({.type = type, .position = position, .bounds = bounds, .depth = depth});
    return objects_.back();
}

Object& Builder::add(moTypes type, Points points, Depth depth) {
    // The bounds have to be taken before the points are moved away. The position stays zero
    // because the points are already track coordinates.
    Object& object = add(type, {}, Bounds::of(points), depth);
    object.points = std::move(points);
    return object;
}

int Builder::idOf(Object& object) {
    // An id of 0 means none yet, so the first one given is 1.
    if (object.id == 0)
        object.id = ++lastId_;
    return object.id;
}

Object& Builder::image(const std::string& picture, Point centre, Depth depth, double angle, double scale) {
    Object& object = add(moTypes::Image, centre, Bounds::around(centre, kPictureRadius), depth);
    if (angle != 0)
        object.set("rotate", -angle);
    if (scale != 1)
        object.set("scale", scale);
    return object.set("imgname", picture + ".png");
}

Object& Builder::animation(const std::string& prefix, int frames, double frameTime, Point centre, Depth depth) {
    return add(moTypes::Animation, centre, Bounds::around(centre, kPictureRadius), depth)
        .set("aniprefix", prefix)
        .set("frmcount", frames)
        .set("frmdpf", frameTime);
}

void Builder::prop(const Prop& prop, Point foot, double scale, double angle) {
    constexpr double kSunk = 8;
    // The foot is sunk 8 pixels into the ground: a prop 100 high has its centre 42 above `foot`,
    // measured along its own tilt.
    const Point centre = foot + turned({0, prop.size.y * scale / 2 - kSunk}, angle);
    if (prop.frameCount > 1)
        animation(prop.frame, prop.frameCount, 0.1, centre, Depth::Props).set("scale", scale);
    else
        image(prop.frame, centre, Depth::Props, angle, scale);
}

void Builder::truss(Point from, Point to) {
    for (Point centre : tileCentres(from, to, 64, 0))
        image("part_truss", centre, Depth::Supports, heading(to - from));
}

void Builder::fill(const std::string& texture, Points outline, Depth depth) {
    add(moTypes::TexturedPolygon, std::move(outline), depth).set("imgname", texture + ".png");
}

void Builder::strip(Point from, Point to, const Surface& surface) {
    // Strips have round ends, which bridge a few pixels. All ink lies under all colour, so the joins do not show.
    constexpr double kSlack = 6;
    constexpr double kLineAboveCentre = 16;
    int tile = 256;
    // Halves the tile until it fits the edge: 100 pixels take tiles of 64, two of them
    // overlapping. Below 10 pixels the smallest tile, 16, sticks out at both ends.
    while (tile > 16 && tile > length(to - from) + kSlack)
        tile /= 2;
    const double angle = heading(to - from);
    for (Point onLine : tileCentres(from, to, tile, kSlack)) {
        const Point centre = onLine - turned({0, kLineAboveCentre}, angle);
        image(fmt::format("ink_{}_{}", surface.outline, tile), centre, Depth::Outline, angle);
        // Compares addresses, so bare rock must be passed as kCliff itself, not as a copy.
        if (&surface != &kCliff)
            image(fmt::format("strip_{}_{}", surface.name, tile), centre, Depth::Surface, angle);
    }
}

Object& Builder::solid(moTypes type, Points points, GroundType groundType, double friction) {
    return add(type, std::move(points)).set("gnd_type", groundType).set("friction", friction);
}

Object& Builder::widget(moTypes type, const std::string& picture, Point centre, double radius, double density,
                        double angle) {
    return add(type, centre, Bounds::around(centre, radius))
        .set("imgname", picture + ".png")
        .set("gnd_type", GroundType::Smoke)
        .set("density", density)
        .set("rotate", -angle);
}

Object& Builder::box(const std::string& picture, Point centre, Point size, double density, double angle) {
    return widget(moTypes::BoxWidget, picture, centre, length(size) / 2, density, angle)
        .set("item_width", size.x)
        .set("item_height", size.y);
}

Object& Builder::circle(const std::string& picture, Point centre, double radius, double density) {
    return widget(moTypes::CircleWidget, picture, centre, radius, density, 0).set("item_radius", radius);
}

Object& Builder::polygon(const std::string& picture, Point centre, Points outline, double density, double angle) {
    // The outline is relative to the centre and must not be empty. Its furthest corner gives a
    // radius that holds at any angle.
    const double radius = length(std::ranges::max(outline, {}, length));
    Object& object = widget(moTypes::PolygonWidget, picture, centre, radius, density, angle);
    object.points = std::move(outline);
    return object;
}

void Builder::moveAlong(Object& widget, const std::vector<Stop>& path) {
    std::vector<std::string> stops;
    Points corners;
    for (const Stop& stop : path) {
        stops.push_back(fmt::format("{},{},{},{}", numberText(stop.at.x), numberText(stop.at.y), numberText(stop.speed),
                                    numberText(stop.wait)));
        // The bounds grow to cover the widget at each stop. They start from its bounds at rest, so
        // a second call would start from the widened ones.
        corners.push_back(widget.bounds.low + stop.at - widget.position);
        corners.push_back(widget.bounds.high + stop.at - widget.position);
    }
    widget.bounds = Bounds::of(corners);
    widget.set("ismove", 1).set("mps", fmt::to_string(fmt::join(stops, "|")));
}

Object& Builder::join(JointType type, Object& widget, Point anchor, Object* other) {
    Object& joint = add(moTypes::Joint, anchor, widget.bounds).set("j_type", static_cast<int>(type));
    // Without `other` no "a_side" is written, and the joint holds the widget to the ground.
    if (other)
        joint.set("a_side", idOf(*other)).set("a_side_ap", localTo(*other, anchor));
    return joint.set("b_side", idOf(widget)).set("b_side_ap", localTo(widget, anchor));
}

void Builder::rope(Point from, Object& widget, Point anchor) {
    constexpr double kLink = 28;
    const double span = length(anchor - from);
    // Rounding up keeps links at 28 or shorter: a span of 320 gets 12 links of 26.7. The two ends
    // must differ, or there would be no links to divide by.
    const double links = std::ceil(span / kLink);
    add(moTypes::Rope, {from, anchor}, Depth::Ropes)
        .set("imgname", "part_rope.png")
        .set("seg_count", links)
        .set("seg_width", span / links)
        .set("seg_height", 8)
        .set("b_side", idOf(widget))
        .set("b_side_ap", localTo(widget, anchor));
    image("part_pin", from, Depth::Fittings);
}

Object& Builder::trigger(double x, const std::string& onTrigger, const std::string& onReset) {
    const Point foot = onGround(x);
    Object& object = add(moTypes::Trigger, {foot - Point{0, 400}, foot + Point{60, 2000}});
    idOf(object); // Race records name the triggers that fired.
    if (!onReset.empty())
        object.set("on_reset_cmd", onReset);
    return object.set("on_trigger_cmd", onTrigger);
}

} // namespace bake::track
