// The bodies and joints of a motorbike and its ragdoll rider. The bodies go with the world, which must not step once
// the rig is gone. Nothing here may be called inside a physics step.
#pragma once

#include "race/bike/BikeParts.h"
#include "race/bike/DrivingValues.h"
#include "race/physics/Bodies.h"
#include "race/physics/MyPsObj.h"

namespace cliffhop {

class BikeRig {
public:
    /// `start` is the chassis's place, in pixels.
    BikeRig(b2World& world, Vec2 start, const KvMotorModel& model, const DrivingValues& values, KvMotorCarObj& owner);
    BikeRig(const BikeRig&) = delete;
    BikeRig& operator=(const BikeRig&) = delete;

    /// From now on the play layer moves each sprite with its body.
    void dress(const BikeSprites& sprites);

    b2Body& body(BikePart part) const { return *parts_[part].body; }
    /// The rear wheel's joint; null once the bike has fallen apart.
    b2WheelJoint* motor() const { return motor_; }

    /// Holds the rider's torso for a lean from -1, right back, to 1, right forward.
    void setPosture(float phase);
    /// He lets go of the bike and goes limp.
    void releaseRider();
    void fallApart();

private:
    b2Body& addPart(BikePart part, PsKind kind, Vec2 position, float angle, const b2Shape& shape,
                    const Material& material);
    Anchor at(BikePart part, Vec2 point = {}) const { return {&body(part), point}; }

    void buildBike(Vec2 start, float tyreFriction);
    b2WheelJoint* mountWheel(BikePart wheel, Vec2 fixPosition, Vec2 axis, float maxTorque);
    void buildSuspension(float motorTorque);
    void addBallast(Vec2 start);
    void initRider(Vec2 origin);
    void joinRider();

    b2World& world_;
    const KvMotorModel& model_;
    KvMotorCarObj& owner_;
    PerPart<MyPsObj> parts_;

    b2WheelJoint* motor_ = nullptr;
    std::vector<b2Joint*> bikeJoints_; // The others that an explosion breaks.
    b2RevoluteJoint* neck_ = nullptr;
    b2RevoluteJoint* shoulder_ = nullptr;
    b2RevoluteJoint* elbow_ = nullptr;
    b2RevoluteJoint* hip_ = nullptr;
    b2RevoluteJoint* hand_ = nullptr;
    b2RevoluteJoint* foot_ = nullptr;
    b2Joint* seat_ = nullptr;
    b2Joint* reach_ = nullptr; // A spring from the handlebar to the chest.
};

} // namespace cliffhop
