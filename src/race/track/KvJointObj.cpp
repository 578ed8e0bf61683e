/*
 * Joins two bodies by a hinge, a slide or a weld, with optional limits and a motor. onStart()
 * resolves both sides to anchors and makes the joint only if each has a body, so fastened widgets
 * have to be started first. The motor is set afterwards through setMotor(), which trigger commands
 * use as well.
 */
#include "race/track/KvJointObj.h"

#include "race/track/TrackFields.h"

namespace cliffhop {

void KvJointObj::readOwnFields(TrackFields& fields) {
    readSides(fields);
    // Any value other than the hinge's or the slide's ends up as a weld in makeJoint().
    type_ = static_cast<Type>(fields.get<int>("j_type"));
    fields.read("axie_vec", axis_);
    fields.read("ref_angle", referenceAngle_);
    fields.read("e_limit", limited_);
    fields.read("limit_low", lowerLimit_);
    fields.read("limit_up", upperLimit_);
    fields.read("e_motor", motorOn_);
    fields.read("motor_speed", motorSpeed_);
    fields.read("motor_torque", motorTorque_);
}

std::string_view KvJointObj::fault() const {
    const auto& [a, b] = sides();
    // Two different negative ids are both the ground, so comparing ids alone would miss them. Two
    // sides fastened to nothing pass, and onStart() then makes no joint.
    if ((a.isGround() && b.isGround()) || (a.id == b.id && a.id != Fastening::kNothing))
        return "it joins a body to itself";
    if (type_ == Type::Prismatic && limited_ && lowerLimit_ > upperLimit_)
        return "its lower limit is above its upper one";
    if (type_ == Type::Prismatic && axis_.length() < b2_epsilon)
        return "its axis has no direction";
    return {};
}

Anchor KvJointObj::anchorOf(const Fastening& side) const {
    b2Body* body = side.body(*getDelegate(), site());
    // A ground side is anchored at the joint's own position, and its `point` is not used.
    if (side.isGround())
        return {body, position()};
    if (body)
        body->SetSleepingAllowed(false);
    return {body, side.point};
}

void KvJointObj::onStart() {
    const Anchor a = anchorOf(sides()[0]);
    const Anchor b = anchorOf(sides()[1]);
    if (!a.body || !b.body)
        return;
    joint_.joint = makeJoint(a, b);
    joint_.attachTo(joint_.joint);
    if (motorOn_)
        setMotor(true, motorSpeed_, motorTorque_);
}

b2Joint* KvJointObj::makeJoint(const Anchor& a, const Anchor& b) const {
    if (type_ == Type::Revolute) {
        // The same two fields are angles for a hinge but lengths in pixels for a slide.
        const AngleRange limits{lowerLimit_, upperLimit_};
        return addHinge(a, b, referenceAngle_, limited_ ? std::optional(limits) : std::nullopt);
    }
    if (type_ == Type::Prismatic) {
        auto slide = jointBetween<b2PrismaticJointDef>(a, b);
        slide.localAxisA = unitAxis(axis_);
        slide.referenceAngle = toRadians(referenceAngle_);
        if (limited_) {
            slide.enableLimit = true;
            slide.lowerTranslation = toMetres(lowerLimit_);
            slide.upperTranslation = toMetres(upperLimit_);
        }
        return site().world->CreateJoint(&slide);
    }
    const auto weld = jointBetween<b2WeldJointDef>(a, b);
    return site().world->CreateJoint(&weld);
}

void KvJointObj::setMotor(bool on, float speed, float torque) {
    motorOn_ = on;
    motorSpeed_ = speed;
    motorTorque_ = torque;
    // The values are stored before this check, so they are kept even while there is no joint.
    if (!joint())
        return;
    if (type_ == Type::Revolute) {
        auto* hinge = static_cast<b2RevoluteJoint*>(joint());
        hinge->EnableMotor(on);
        hinge->SetMotorSpeed(speed);
        hinge->SetMaxMotorTorque(torque);
    } else if (type_ == Type::Prismatic) {
        auto* slide = static_cast<b2PrismaticJoint*>(joint());
        slide->EnableMotor(on);
        slide->SetMotorSpeed(speed);
        // A slide takes the torque value as its greatest force, and its speed is along the axis
        // instead of a turning rate.
        slide->SetMaxMotorForce(torque);
    }
}

} // namespace cliffhop
