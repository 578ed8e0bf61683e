// What the pieces of a track build with: the ground laid so far, and one maker for each type of object.
//
// A track is built twice. The first pass surveys the ground; the second can then stand things on ground that later
// pieces lay, with its corners already rounded.
#pragma once

#include "bake/track/Ground.h"
#include "bake/track/Piece.h"

#include <deque>

namespace bake::track {

/// A stop on a moving widget's path: it leaves at `speed` pixels a second and rests `wait` seconds at the next stop.
struct Stop {
    Point at;
    double speed;
    double wait = 0;
};

enum class JointType { Weld = 0, Revolute = 1, Prismatic = 2 };

/// Pictures are named without ".png", and angles are degrees anticlockwise. The references that the makers return stay
/// valid for the builder's life.
class Builder {
public:
    /// `survey` is the finished ground of the first pass, or null during it.
    Builder(const World& world, const Ground* survey);

    const World& world() const { return world_; }
    std::deque<Object>& objects() { return objects_; }

    Ground& ground() { return ground_; }
    /// Where the ground laid so far ends.
    Point cursor() const { return ground_.end(); }
    void setSurface(const Surface& surface) { surface_ = &surface; }
    void lineBy(Point step) { ground_.lineTo(cursor() + step, *surface_); }
    /// A ragged wall up or down, at least `width` wide.
    void wallBy(double width, double rise);

    Point onGround(double x) const { return {x, survey_ ? survey_->heightAt(x) : cursor().y}; }
    double slopeAt(double x) const { return survey_ ? survey_->slopeAt(x) : 0; }
    bool isCliffAt(double x) const { return survey_ && &survey_->surfaceAt(x) == &kCliff; }
    /// The ground under a piece that takes no room of its own: `at` pixels from the cursor.
    Point placeOf(const Piece& piece) const;

    /// Keeps scattered props out of a stretch.
    void reserve(double from, double to) { reserved_.push_back({from, to}); }
    bool isReserved(double from, double to) const;

    Object& add(moTypes type, Point position, Bounds bounds, Depth depth = Depth::Bodies);
    /// An object whose points are track coordinates.
    Object& add(moTypes type, Points points, Depth depth = Depth::Bodies);
    /// The object's id, which it gets when first asked for.
    int idOf(Object& object);

    Object& image(const std::string& picture, Point centre, Depth depth, double angle = 0, double scale = 1);
    Object& animation(const std::string& prefix, int frames, double frameTime, Point centre, Depth depth);
    void prop(const Prop& prop, Point foot, double scale = 1, double angle = 0);
    /// A row of lattice girders.
    void truss(Point from, Point to);
    void fill(const std::string& texture, Points outline, Depth depth);
    /// The surface strip along one edge.
    void strip(Point from, Point to, const Surface& surface);

    Object& solid(moTypes type, Points points, GroundType groundType, double friction = 1);
    Object& box(const std::string& picture, Point centre, Point size, double density, double angle = 0);
    Object& circle(const std::string& picture, Point centre, double radius, double density);
    Object& polygon(const std::string& picture, Point centre, Points outline, double density, double angle = 0);
    void moveAlong(Object& widget, const std::vector<Stop>& path);

    /// Joins a widget to the ground, or to `other`, at a point of the track.
    Object& join(JointType type, Object& widget, Point anchor, Object* other = nullptr);
    /// Hangs a widget from a fixed point, by a point of the track.
    void rope(Point from, Object& widget, Point anchor);
    /// A line across the whole track at x. `onReset` also runs when it is created, so it sets the machine up.
    Object& trigger(double x, const std::string& onTrigger, const std::string& onReset = {});

private:
    Object& widget(moTypes type, const std::string& picture, Point centre, double radius, double density, double angle);

    const World& world_;
    const Ground* survey_;
    Ground ground_;
    const Surface* surface_;
    std::deque<Object> objects_;
    std::vector<Range> reserved_;
    int lastId_ = 0;
};

} // namespace bake::track
