/*
 * Sums up the bike and its rider as one body, so that a flight can be reckoned from a single
 * position, velocity and spin. A first pass over the bodies finds the common centre and its
 * velocity, and a second the turning about that centre. Position, velocity and clearance come out
 * in pixels, but the inertia stays in Box2D's units.
 */
#include "autopilot/Motion.h"

#include "race/bike/KvMotorCarObj.h"

#include <numbers>

namespace cliffhop {
namespace {

/// Every body of the bike and its rider, the ballast included.
std::vector<const b2Body*> bodiesOf(const KvMotorCarObj& bike) {
    std::vector<const b2Body*> bodies;
    for (std::size_t part = 0; part < kBikePartCount; ++part)
        bodies.push_back(&bike.body(static_cast<BikePart>(part)));
    // Whatever is welded to the chassis flies with it, so its mass has to count too.
    for (const b2JointEdge* edge = bike.body(BikePart::Chassis).GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() == e_weldJoint)
            bodies.push_back(edge->other);
    }
    return bodies;
}

} // namespace

float wrapAngle(float radians) {
    // The result lies within half a turn either way: 350 degrees becomes -10.
    return std::remainder(radians, 2 * std::numbers::pi_v<float>);
}

Motion Motion::of(const KvMotorCarObj& bike) {
    const std::vector<const b2Body*> bodies = bodiesOf(bike);
    const b2Vec2 origin = bike.body(BikePart::Chassis).GetPosition();
    float mass = 0;
    b2Vec2 moment = b2Vec2_zero;
    b2Vec2 momentum = b2Vec2_zero;
    for (const b2Body* body : bodies) {
        mass += body->GetMass();
        moment += body->GetMass() * (body->GetWorldCenter() - origin);
        momentum += body->GetMass() * body->GetLinearVelocity();
    }
    const b2Vec2 centre = origin + 1 / mass * moment;
    const b2Vec2 velocity = 1 / mass * momentum;

    // Arms are measured from the common centre, which is why this needs a second pass. Each body
    // counts as a point mass.
    float inertia = 0;
    float angularMomentum = 0;
    for (const b2Body* body : bodies) {
        const b2Vec2 arm = body->GetWorldCenter() - centre;
        inertia += body->GetMass() * arm.LengthSquared();
        angularMomentum += body->GetMass() * b2Cross(arm, body->GetLinearVelocity() - velocity);
    }

    const Vec2 rear = bike.position(BikePart::RearWheel);
    const Vec2 axis = bike.position(BikePart::FrontWheel) - rear;
    // The cross product with the axis, divided by its length, is the centre's height above the
    // line between the wheels, however the bike is tilted.
    const Vec2 aboveRear = toPixels(centre) - rear;
    // The chassis angle keeps full turns, which atan2 loses. With the chassis at 370 degrees and
    // the axis at 12, the wrapped difference is 2 and the angle 372.
    const float chassisAngle = bike.body(BikePart::Chassis).GetAngle();
    return {
        .position = toPixels(centre),
        .velocity = toPixels(velocity),
        .angle = chassisAngle + wrapAngle(std::atan2(axis.y, axis.x) - chassisAngle),
        .spin = angularMomentum / inertia,
        .inertia = inertia,
        .clearance = (axis.x * aboveRear.y - axis.y * aboveRear.x) / axis.length() + bike.getMotorModel().wheelRadius,
    };
}

} // namespace cliffhop
