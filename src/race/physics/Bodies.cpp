/*
 * Builds Box2D shapes, bodies, fixtures and joints, converting units where needed, and turns away
 * geometry that Box2D cannot handle. Point sets go through polygonShape(), which merges close
 * corners and rebuilds the hull, so their order does not matter. Bodies, fixtures and joints
 * belong to their world, and the returned pointers are valid only while it keeps them.
 */
#include "race/physics/Bodies.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace cliffhop {
namespace {

/// Whether the way from `a` over `b` to `c` bends to the left by more than rounding could undo.
bool bendsLeft(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    constexpr float kLeastBulge = 0.5f * b2_linearSlop;
    // The cross product is the length of a-c times the distance of b from that line, so b must
    // stand out by more than half the slop. The lower bound on the length keeps the threshold
    // above zero when a and c coincide.
    return b2Cross(b - a, c - a) > kLeastBulge * std::max(b2Distance(a, c), b2_linearSlop);
}

/// Counter-clockwise, without corners that are all but flat.
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> points) {
    // The points are walked once in each direction, giving the lower and then the upper side. At
    // least one point is needed, or pop_back() would meet an empty hull.
    std::ranges::sort(points, [](b2Vec2 a, b2Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<b2Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (const b2Vec2 point : points) {
            while (hull.size() >= first + 2 && !bendsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back(); // The other side starts with it.
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

b2CircleShape circleShape(float radius) {
    b2CircleShape shape;
    shape.m_radius = toMetres(radius);
    return shape;
}

b2PolygonShape boxShape(Vec2 halfExtents) {
    b2PolygonShape shape;
    shape.SetAsBox(toMetres(halfExtents.x), toMetres(halfExtents.y));
    return shape;
}

std::optional<b2PolygonShape> polygonShape(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices)
        return std::nullopt;

    std::vector<b2Vec2> corners;
    for (const Vec2 point : points) {
        const b2Vec2 corner = toMetres(point);
        if (std::ranges::none_of(corners, [&](b2Vec2 other) { return b2Distance(corner, other) < b2_linearSlop; }))
            corners.push_back(corner);
    }
    const std::vector<b2Vec2> hull = convexHull(std::move(corners));
    // Three points on a line leave a hull of two and are refused. The second test keeps the hull
    // within the vertex count checked at the top.
    if (hull.size() < 3 || hull.size() > points.size())
        return std::nullopt;

    b2PolygonShape shape;
    shape.Set(hull.data(), static_cast<int>(hull.size()));
    return shape;
}

std::optional<b2PolygonShape> boxBetween(Vec2 a, Vec2 b) {
    return polygonShape(std::array{a, Vec2{b.x, a.y}, b, Vec2{a.x, b.y}});
}

bool hasSoundMass(const b2Shape& shape, float density) {
    if (density == 0)
        return true;
    b2MassData data;
    shape.ComputeMass(&data, density);
    // Far from the body's origin, the inertia about the centre is a difference that rounding can wipe out.
    const float central = data.I - data.mass * data.center.LengthSquared();
    // A mass of 1 at 100 metres from the origin has an inertia of 10000 from the distance alone,
    // so the part about its centre must exceed about 0.1.
    return data.mass > b2_epsilon && central > b2_epsilon * b2_epsilon && central > data.I * 1e-5f;
}

b2Body* addBody(b2World& world, b2BodyType type, b2Vec2 position, float angle) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    definition.angle = angle;
    return world.CreateBody(&definition);
}

b2Fixture* addFixture(b2Body& body, const b2Shape& shape, const Material& material) {
    b2FixtureDef definition;
    // Box2D clones the shape, so the caller's copy may go out of scope afterwards.
    definition.shape = &shape;
    definition.density = material.density;
    definition.friction = material.friction;
    definition.filter = material.filter;
    definition.isSensor = material.isSensor;
    return body.CreateFixture(&definition);
}

b2RevoluteJoint* addHinge(const Anchor& a, const Anchor& b, float reference, std::optional<AngleRange> limits) {
    auto definition = jointBetween<b2RevoluteJointDef>(a, b);
    // With a reference of 30 and limits from -10 to 10, b can stand 20 to 40 degrees from a.
    definition.referenceAngle = toRadians(reference);
    if (limits) {
        definition.enableLimit = true;
        definition.lowerAngle = toRadians(limits->lower);
        definition.upperAngle = toRadians(limits->upper);
    }
    return static_cast<b2RevoluteJoint*>(a.body->GetWorld()->CreateJoint(&definition));
}

b2Joint* addRod(const Anchor& a, const Anchor& b, float length) {
    auto definition = jointBetween<b2DistanceJointDef>(a, b);
    definition.length = definition.minLength = definition.maxLength = toMetres(length);
    return a.body->GetWorld()->CreateJoint(&definition);
}

b2Vec2 unitAxis(Vec2 direction) {
    // A direction of zero length stays zero, since Normalize() leaves it unchanged.
    b2Vec2 axis{direction.x, direction.y};
    axis.Normalize();
    return axis;
}

bool aabbQueryAllBodiesInAreaCallBack::ReportFixture(b2Fixture* fixture) {
    // A body with several fixtures in the area is reported once for each of them.
    if (std::ranges::find(bodies, fixture->GetBody()) == bodies.end())
        bodies.push_back(fixture->GetBody());
    // Returning false would end the query at the first fixture.
    return true;
}

} // namespace cliffhop
