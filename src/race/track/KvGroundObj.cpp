/*
 * Turns a list of points into one static body, with a fixture per edge for a chain or a single one
 * for a box or polygon. fault() tries the same solidShape() that onStart() uses, while fewer than
 * two points are no fault and simply make no body.
 */
#include "race/track/KvGroundObj.h"

#include "race/physics/Bodies.h"
#include "race/track/TrackFields.h"

namespace cliffhop {

GroundType readGroundType(TrackFields& fields) {
    // Only the low 16 bits count: 65535 reads as -1.
    return static_cast<GroundType>(static_cast<std::int16_t>(fields.get<int>("gnd_type")));
}

void KvGroundObj::readOwnFields(TrackFields& fields) {
    ground_.groundType = readGroundType(fields);
    fields.read("friction", friction_);
    fields.read("pts", points_);
}

std::string_view KvGroundObj::fault() const {
    if (friction_ < 0)
        return "its friction is negative";
    if (points_.size() >= 2 && getMoType() != moTypes::GroundEdges && !solidShape())
        return "its points make no shape";
    return {};
}

std::optional<b2PolygonShape> KvGroundObj::solidShape() const {
    // A box reads two points without checking, so callers test the count first.
    return getMoType() == moTypes::GroundBox ? boxBetween(points_[0], points_[1]) : polygonShape(points_);
}

void KvGroundObj::onStart() {
    if (points_.size() < 2)
        return;
    ground_.body = addBody(*site().world, b2_staticBody, b2Vec2_zero);
    ground_.attachTo(ground_.body);
    if (getMoType() == moTypes::GroundEdges)
        addEdges();
    else if (const auto shape = solidShape())
        addFixture(*ground_.body, *shape, {.friction = friction_});
}

void KvGroundObj::addEdges() {
    b2Vec2 from = toMetres(points_.front());
    for (const Vec2 point : points_) {
        const b2Vec2 to = toMetres(point);
        // A skipped point leaves `from` where it was, so the next edge starts at the last point
        // kept and no gap opens. The first point is skipped against itself: three well-spaced
        // points give two edges.
        if (b2Distance(from, to) < b2_linearSlop) // Box2D aborts when something meets an edge without length.
            continue;
        b2EdgeShape edge;
        edge.SetTwoSided(std::exchange(from, to), to);
        addFixture(*ground_.body, edge, {.friction = friction_});
    }
}

void KvGroundObj::onEnabled(bool enabled) {
    if (ground_.body)
        ground_.body->SetEnabled(enabled);
}

} // namespace cliffhop
