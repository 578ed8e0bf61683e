/*
 * Builds a motorbike and its rider as physics bodies, joins them, and later shifts the rider's
 * weight or breaks the joints. Bodies come before the joints that use them, and the fields keep
 * those joints that must be replaced or destroyed afterwards. Tables give lengths in pixels and
 * angles in degrees, while the physics world takes metres and radians. releaseRider frees the
 * rider and fallApart breaks the bike; neither does the other's work.
 */
#include "race/bike/BikeRig.h"

#include "core/base/MyMath.h"
#include "engine/render/Sprite.h"

namespace cliffhop {
namespace {

using enum BikePart;

// 30 degrees in radians.
constexpr float kStartAngle = 0.5235988f; // The chassis drops onto the track with its nose up.
constexpr Vec2 kRiderOrigin{-18, 50};
constexpr float kSpringFrequency = 60;
constexpr float kSpringDampingRatio = 10;

/// A table whose points make no polygon still gives a bike.
b2PolygonShape hullOrBox(const std::array<Vec2, 4>& corners) {
    return polygonShape(corners).value_or(boxShape({20, 10}));
}

// Goes shock.length from the fixing point in the direction of shock.vector, which gives the middle
// of the shock's body.
Vec2 shockCentre(const ShockAbsorber& shock) {
    return shock.fixPosition + MyMath::getVectorBySpeedAndAngle(shock.length, MyMath::getOriginAngle(shock.vector));
}

} // namespace

// The order matters: at() dereferences a part's body, so each step may only join bodies made
// before it. The world, model and owner are kept by reference and must outlive the rig, whereas
// values is read only here.
BikeRig::BikeRig(b2World& world, Vec2 start, const KvMotorModel& model, const DrivingValues& values,
                 KvMotorCarObj& owner)
    : world_(world), model_(model), owner_(owner) {
    buildBike(start, values.tyreFriction);
    buildSuspension(values.motorTorque);
    addBallast(start);
    initRider(start + kRiderOrigin);
    joinRider();
    setPosture(0);
}

void BikeRig::dress(const BikeSprites& sprites) {
    for (std::size_t part = 0; part < kBikePartCount; ++part) {
        parts_[part].sprite = sprites[part];
        // Placed at once, so that a sprite does not wait for the next physics step to reach its
        // body.
        parts_[part].placeSprite();
    }
}

// Takes position in pixels and angle in radians. The assignment resets the whole record, its
// sprite included, so parts must be added before dress.
b2Body& BikeRig::addPart(BikePart part, PsKind kind, Vec2 position, float angle, const b2Shape& shape,
                         const Material& material) {
    // A reference into parts_, not a local: this very record is attached to the body and has to
    // last as long as the world steps.
    MyPsObj& data = parts_[part];
    data = {.kind = kind, .body = addBody(world_, b2_dynamicBody, toMetres(position), angle), .ownerBike = &owner_};
    data.attachTo(data.body);
    b2Fixture* fixture = addFixture(*data.body, shape, material);
    // Only wheels, chassis and head also mark their fixture; the other parts are known by their
    // body alone.
    if (kind != PsKind::Part)
        data.attachTo(fixture);
    return *data.body;
}

void BikeRig::buildBike(Vec2 start, float tyreFriction) {
    const b2CircleShape wheel = circleShape(model_.wheelRadius);
    const Material tyre{.density = 1, .friction = tyreFriction, .filter = collision::bike()};
    // Wheels and shocks are laid out as for a level chassis, though the chassis itself starts
    // tilted. The joints draw them into line once the world steps.
    addPart(FrontWheel, PsKind::FrontWheel, start + model_.front.fixPosition, 0, wheel, tyre);
    addPart(RearWheel, PsKind::RearWheel, start + model_.back.fixPosition, 0, wheel, tyre);

    const Material metal{.density = 0.5f, .friction = 1, .filter = collision::bike()};
    addPart(FrontShock, PsKind::Part, start + shockCentre(model_.front), 0, boxShape(model_.front.box), metal);
    addPart(BackShock, PsKind::Part, start + shockCentre(model_.back), 0, boxShape(model_.back.box), metal);
    b2Body& chassis = addPart(Chassis, PsKind::Chassis, start, kStartAngle, hullOrBox(model_.bodyShape), metal);
    // A sleeping bike reports no wheel contact, and would count as being in the air.
    chassis.SetSleepingAllowed(false);
}

// Only the rear wheel is driven. With the motor off, the torque given for the front wheel has no
// effect.
b2WheelJoint* BikeRig::mountWheel(BikePart wheel, Vec2 fixPosition, Vec2 axis, float maxTorque) {
    auto mount = jointBetween<b2WheelJointDef>(at(Chassis, fixPosition), at(wheel));
    mount.localAxisA = unitAxis(axis);
    mount.enableMotor = wheel == RearWheel;
    mount.maxMotorTorque = maxTorque;
    // Stiffness is worked out from the masses of both bodies, so they must already have their
    // fixtures.
    b2LinearStiffness(mount.stiffness, mount.damping, kSpringFrequency, kSpringDampingRatio, mount.bodyA, mount.bodyB);
    return static_cast<b2WheelJoint*>(world_.CreateJoint(&mount));
}

void BikeRig::buildSuspension(float motorTorque) {
    const ShockAbsorber& back = model_.back;
    const ShockAbsorber& front = model_.front;
    // Kept apart from bikeJoints_ because driving needs it by itself, through motor().
    motor_ = mountWheel(RearWheel, back.fixPosition, {-1, 7}, motorTorque);

    auto fork = jointBetween<b2PrismaticJointDef>(at(Chassis, front.bodyAnchorA), at(FrontShock, front.bodyAnchorB));
    fork.localAxisA = unitAxis(front.vector);
    fork.referenceAngle = toRadians(MyMath::getOriginAngle(front.vector) + 180);
    fork.enableLimit = true;
    fork.lowerTranslation = toMetres(front.lowerLimit);
    fork.upperTranslation = toMetres(front.upperLimit);

    const float armAngle = MyMath::getOriginAngle(back.vector);
    // The limits are offsets from the arm's resting angle: at 40 degrees, limits of -5 and 10 let
    // it swing from 35 to 50.
    const AngleRange armSwing{armAngle + back.lowerLimit, armAngle + back.upperLimit};
    // The rod in this list ties the wheels together at the distance the model sets between their
    // fixing points.
    bikeJoints_ = {
        addHinge(at(Chassis, back.bodyAnchorA), at(BackShock, back.bodyAnchorB), armAngle, armSwing),
        addHinge(at(BackShock, back.wheelAnchor), at(RearWheel)),
        mountWheel(FrontWheel, front.fixPosition, front.vector, 10),
        world_.CreateJoint(&fork),
        addHinge(at(FrontWheel), at(FrontShock, front.wheelAnchor)),
        addRod(at(FrontWheel), at(RearWheel), distance(front.fixPosition, back.fixPosition)),
    };
}

// An extra weight that is not a BikePart, so it has no sprite or record. Its density and place on
// the chassis come from the model and shift the bike's balance. The fixture must come before the
// weld, whose stiffness depends on the inertia of both bodies. The weld is in no list, so the
// ballast stays with the chassis after fallApart.
void BikeRig::addBallast(Vec2 start) {
    b2Body* ballast = addBody(world_, b2_dynamicBody, toMetres(start), kStartAngle);
    addFixture(*ballast, boxShape({11, 6}), {.density = model_.loadDensity, .filter = collision::bike()});

    auto weld = jointBetween<b2WeldJointDef>({ballast}, at(Chassis, model_.loadPosition));
    b2AngularStiffness(weld.stiffness, weld.damping, 100, 100, weld.bodyA, weld.bodyB);
    world_.CreateJoint(&weld);
}

// Offsets are in pixels from origin, which is the torso's centre, and angles are in degrees. The
// head gets a kind of its own so that its contacts can be told from those of the other limbs.
void BikeRig::initRider(Vec2 origin) {
    const Material flesh{.density = 0.3f, .friction = 0.5f, .filter = collision::rider()};
    const auto limb = [&](BikePart part, Vec2 offset, float degrees, const b2Shape& shape) {
        addPart(part, part == Head ? PsKind::Head : PsKind::Part, origin + offset, toRadians(degrees), shape, flesh);
    };
    limb(Head, {13, 24}, 0, circleShape(14));
    limb(Calf, {12, -57}, -45, hullOrBox({{{-11, 21}, {-13, -23}, {6, -14}, {-5, 20}}}));
    limb(Thigh, {9, -36}, 45, boxShape({7, 18}));
    limb(Torso, {0, 0}, -10, hullOrBox({{{-4, 28}, {-10, -25}, {11, -21}, {11, 23}}}));
    limb(UpperArm, {10, 0}, 10, boxShape({7, 13}));
    limb(Forearm, {30, -15}, 90, boxShape({3, 20}));
}

void BikeRig::joinRider() {
    neck_ = addHinge(at(Torso, {1, 22}), at(Head, {-11, -14}), 5, AngleRange{-1, 2});
    shoulder_ = addHinge(at(Torso, {4, 9}), at(UpperArm, {0, 8}), 15, AngleRange{-70, 90});
    elbow_ = addHinge(at(UpperArm, {0, -12}), at(Forearm, {0, 18}), 30, AngleRange{-25, 135});
    hip_ = addHinge(at(Torso, {4, -23}), at(Thigh, {0, 14}), 60, AngleRange{-40, 30});
    // The knee is the one hinge not kept in a field, as it stays the same when the rider is
    // released.
    addHinge(at(Thigh, {0, -14}), at(Calf, {-8, 11}), -30, AngleRange{-90, 25});
    foot_ = addHinge(at(Calf, {-4, -18}), at(Chassis, model_.feetPosition), 45);
    hand_ = addHinge(at(Forearm, {3, -16}), at(Chassis, model_.handPosition));
}

// Phase 0 gives the model's plain resting pose, and either side adds a share of its own shift. At
// -0.5 half of controlBack is added: a length of 40 with a shift of 10 becomes 45. Not to be
// called after releaseRider, since it would tie the torso to the chassis again.
void BikeRig::setPosture(float phase) {
    const RiderControl& shift = phase > 0 ? model_.controlFront : model_.controlBack;
    const float share = std::abs(phase);
    // Both joints are made anew on each call, so the old ones must go first or they would pile up.
    // On the constructor's call they are still null.
    destroyJoint(seat_);
    destroyJoint(reach_);

    seat_ = addRod(at(Chassis, model_.controlOrigin.position + shift.position * share), at(Torso, {0, -22}), 2);
    auto reach = jointBetween<b2DistanceJointDef>(at(Chassis, {34, 27}), at(Torso, {11, 15}));
    reach.length = toMetres(model_.controlOrigin.length + shift.length * share);
    b2LinearStiffness(reach.stiffness, reach.damping, 8, 3.5f, reach.bodyA, reach.bodyB);
    reach_ = world_.CreateJoint(&reach);
}

// The four joints to the chassis go first. Neck, hip and elbow are then rebuilt rather than
// adjusted, because a revolute joint's anchors and reference angle are fixed when it is created.
// The shoulder keeps its joint and loses only its limits.
void BikeRig::releaseRider() {
    destroyJoint(seat_);
    destroyJoint(reach_);
    destroyJoint(hand_);
    destroyJoint(foot_);

    destroyJoint(neck_);
    neck_ = addHinge(at(Torso, {4, 23}), at(Head, {-11, -14}), 6, AngleRange{-15, 15});
    destroyJoint(hip_);
    hip_ = addHinge(at(Torso, {4, -23}), at(Thigh, {0, 14}), 0, AngleRange{-10, 45});
    shoulder_->EnableLimit(false);
    destroyJoint(elbow_);
    elbow_ = addHinge(at(UpperArm, {0, -12}), at(Forearm, {0, 18}), 5, AngleRange{-5, 110});
}

// Leaves the rider's joints alone, so without releaseRider he still hangs on the chassis. Callers
// of motor() must expect null from here on.
void BikeRig::fallApart() {
    destroyJoint(motor_);
    // By reference, so that destroyJoint works on the list's own pointer and not on a copy.
    for (b2Joint*& joint : bikeJoints_)
        destroyJoint(joint);
}

} // namespace cliffhop
