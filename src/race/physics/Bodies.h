// Making shapes, bodies and hinges from pixels and degrees, and finding bodies again.
#pragma once

#include "race/physics/Units.h"

#include <box2d/box2d.h>

#include <optional>
#include <span>
#include <vector>

namespace cliffhop {

b2CircleShape circleShape(float radius);
b2PolygonShape boxShape(Vec2 halfExtents);
/// The convex hull of the points. Nothing where Box2D would abort: more than eight points, or no area between them.
[[nodiscard]] std::optional<b2PolygonShape> polygonShape(std::span<const Vec2> points);
/// The upright box with these opposite corners, if it has an area.
[[nodiscard]] std::optional<b2PolygonShape> boxBetween(Vec2 a, Vec2 b);
/// Whether Box2D can turn a body of that shape and density.
[[nodiscard]] bool hasSoundMass(const b2Shape& shape, float density);

struct Material {
    float density = 0;
    float friction = 1;
    b2Filter filter;
    bool isSensor = false;
};

/// `position` is in metres and `angle` in radians.
b2Body* addBody(b2World& world, b2BodyType type, b2Vec2 position, float angle = 0);
b2Fixture* addFixture(b2Body& body, const b2Shape& shape, const Material& material);

/// A point of a body, in pixels of its own space.
struct Anchor {
    b2Body* body = nullptr;
    Vec2 point;
};

/// The definition of a joint between two anchors.
template <class Definition>
Definition jointBetween(const Anchor& a, const Anchor& b) {
    Definition definition;
    definition.bodyA = a.body;
    definition.bodyB = b.body;
    definition.localAnchorA = toMetres(a.point);
    definition.localAnchorB = toMetres(b.point);
    return definition;
}

/// Counter-clockwise degrees.
struct AngleRange {
    float lower = 0;
    float upper = 0;
};

/// A revolute joint. `reference` is in degrees, and `limits` count from it.
b2RevoluteJoint* addHinge(const Anchor& a, const Anchor& b, float reference = 0,
                          std::optional<AngleRange> limits = std::nullopt);
/// A rigid distance joint of `length` pixels.
b2Joint* addRod(const Anchor& a, const Anchor& b, float length);
/// Destroys the joint, if there is one, and forgets it.
template <class Joint>
void destroyJoint(Joint*& joint) {
    if (joint)
        joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
    joint = nullptr;
}

/// The vector of length 1 in that direction. Box2D does not see to that for its axes.
b2Vec2 unitAxis(Vec2 direction);

/// Collects the bodies that b2World::QueryAABB() finds, each once and in the order found.
class aabbQueryAllBodiesInAreaCallBack : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<b2Body*> bodies;
};

} // namespace cliffhop
