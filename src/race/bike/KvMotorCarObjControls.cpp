/*
 * Turns throttle, brake and lean into motor speed, wheel damping and torque on the chassis. mode_
 * remembers the last speed control, which lets engine sounds start only when it changes. Leaning
 * moves leanPhase_, from which torque and posture follow, and returnLeanToCentre() draws it back
 * in each update unless tilt is in use.
 */
#include "race/bike/KvMotorCarObj.h"

#include "core/app/GameApp.h"

#include <algorithm>

namespace cliffhop {
namespace {

using Channel = EngineSound::Channel;

// Radians a second of the rear wheel.
constexpr float kRollingSpin = 6; // Beyond it, asking for the other direction brakes.
constexpr float kBaseTopSpeed = 25;
constexpr float kLeastReverseSpeed = 5;
constexpr float kReverseLimit = 10;

constexpr float kFullGroundSpeed = 25; // Metres a second.
constexpr float kDrivingDamping = 0;
constexpr float kIdleDamping = 3;
constexpr float kLeanDeadZone = 0.05f;
constexpr float kLeanReturnRate = 1;

// The step must not be negative, as std::clamp needs ordered bounds. From 0.3 toward 0, a step of
// 0.5 gives 0 without overshooting.
float approach(float value, float target, float step) {
    return std::clamp(target, value - step, value + step);
}

} // namespace

float KvMotorCarObj::motorSpeed() const {
    return rig_.motor() ? rig_.motor()->GetMotorSpeed() : 0;
}

void KvMotorCarObj::setWheelDamping(float front, float rear) {
    body(BikePart::FrontWheel).SetAngularDamping(front);
    body(BikePart::RearWheel).SetAngularDamping(rear);
}

void KvMotorCarObj::cutMotor(float speed) {
    rig_.motor()->SetMotorSpeed(speed);
    rig_.motor()->EnableMotor(false);
}

void KvMotorCarObj::controlSpeedUp(float dt) {
    if (!isRiding())
        return;
    const float spin = rearSpin();
    if (spin > kRollingSpin) {
        controlBrake(dt);
        return;
    }
    if (std::exchange(mode_, EngineMode::Accelerating) != EngineMode::Accelerating) {
        sound_.playMotorSound(GameApp::getRandomBool(50) ? "se_eg_acc2" : "se_eg_acc1", 2, Channel::Throttle);
        sound_.setEngineFastState();
    }
    brakeLatched_ = false;
    setWheelDamping(kDrivingDamping, kDrivingDamping);
    rig_.motor()->EnableMotor(true);

    b2Body& chassis = body(BikePart::Chassis);
    const float start = -values_.startSpeed * boost_.speed;
    const float ramp = motorSpeed() > start ? start : motorSpeed() - values_.spinUpRate * boost_.acceleration * dt;
    const float pace = std::min(chassis.GetLinearVelocity().Length() / kFullGroundSpeed, 1.0f);
    // With a topSpeedGain of 20, at 12.5 metres a second and without a boost, the limit is -(0.5 *
    // 20 + 25) = -35. Both candidates are negative, so std::max picks the slower one.
    const float limit = -(pace * values_.topSpeedGain * boost_.speed + kBaseTopSpeed);
    rig_.motor()->SetMotorSpeed(std::max(limit, ramp));

    // The harder the wheel picks up speed, the harder the nose is held down.
    const float surge = std::clamp((std::exchange(previousSpin_, spin) - spin) / 3, 0.0f, 1.0f);
    // If the spin went from -10 to -11.5 since the last call, surge is 0.5 and 0.2 + 0.8 * 0.5 =
    // 0.6 of the torque applies. The minus sign makes it clockwise, and it needs the rear wheel on
    // the ground.
    if (rear_.touched)
        chassis.ApplyTorque(-(0.2f + 0.8f * surge) * values_.accelerationTorque, true);
}

void KvMotorCarObj::controlSpeedDown(float dt) {
    if (!isRiding())
        return;
    // While braking from a spin of -10, the wheel soon passes -6. The latch keeps it braking there
    // instead of turning to reverse; controlIdle() or driving forward clears it.
    if (rearSpin() < -kRollingSpin || brakeLatched_ || outOfRange_) {
        brakeLatched_ = true;
        controlBrake(dt);
        return;
    }
    mode_ = EngineMode::Reversing;
    rig_.motor()->EnableMotor(true);
    setWheelDamping(kDrivingDamping, kDrivingDamping);

    const float gain = values_.spinUpRate * boost_.acceleration * dt;
    // The test uses the wheel's real spin, not the motor's target. A target still set for driving
    // forward, such as -20, starts at 5 plus the gain.
    if (rearSpin() + gain <= kReverseLimit)
        rig_.motor()->SetMotorSpeed(std::max(motorSpeed(), kLeastReverseSpeed) + gain);
}

void KvMotorCarObj::controlBrake(float /*dt*/) {
    if (!isRiding())
        return;
    if (std::exchange(mode_, EngineMode::Braking) != EngineMode::Braking) {
        sound_.playMotorSound("se_eg_deacc", 1, Channel::Brake);
        sound_.stopDrone();
        sound_.setEngineSlowState();
    }
    cutMotor(0);
    setWheelDamping(values_.brakingDamping, values_.brakingDamping);
    sound_.stopMotorSoundByCH(Channel::General);
    sound_.stopMotorSoundByCH(Channel::Throttle);
}

void KvMotorCarObj::controlIdle(float dt) {
    if (!isRiding())
        return;
    if (mode_ == EngineMode::Accelerating)
        sound_.playMotorSound("se_eg_slow", 2, Channel::Throttle);
    if (std::exchange(mode_, EngineMode::Idle) != EngineMode::Idle)
        sound_.setEngineSlowState();
    brakeLatched_ = false;
    // With the motor off, the reduced target matters only later, as the speed from which the next
    // speed control goes on.
    cutMotor(approach(motorSpeed(), 0, values_.idleSlowDownRate * dt));
    setWheelDamping(kDrivingDamping, kIdleDamping);
}

void KvMotorCarObj::controlLeanFoward(float dt) {
    tiltControl_ = false;
    leanToward(1, dt);
}

void KvMotorCarObj::controlLeanBackward(float dt) {
    tiltControl_ = false;
    leanToward(-1, dt);
}

void KvMotorCarObj::controlLeanToPhase(float dt, float target) {
    tiltControl_ = true;
    leanToward(target, dt);
}

void KvMotorCarObj::leanToward(float target, float dt) {
    if (!isRiding())
        return;
    leanPhase_ = approach(leanPhase_, target, dt * values_.leanRate);
    updateLeanForce();
    updatePhasePosition(leanPhase_);
}

void KvMotorCarObj::returnLeanToCentre(float dt) {
    if (tiltControl_)
        return;
    leanPhase_ = approach(leanPhase_, 0, dt * kLeanReturnRate);
    updatePhasePosition(leanPhase_);
}

void KvMotorCarObj::updateLeanForce() {
    if (std::abs(leanPhase_) <= kLeanDeadZone)
        return;
    b2Body& chassis = body(BikePart::Chassis);
    const float spin = chassis.GetAngularVelocity();
    const float torque = -values_.leanForce * (0.5f * leanPhase_ + std::copysign(0.5f, leanPhase_));
    // Stopping a turn is easy, and speeding one up ever harder.
    const bool against = spin * leanPhase_ > 0;
    // At a spin of 5, a torque against the turn is doubled and one along with it is halved; from
    // 10 on, the latter has no effect.
    const float effect = against ? std::abs(spin) / 5 + 1 : std::max(1 - std::abs(spin) / 10, 0.0f);
    chassis.ApplyTorque(torque * effect, false);
}

void KvMotorCarObj::updatePhasePosition(float phase) {
    // The posture is passed on only when it changes, and no longer once the rider is dying.
    if (isRiding() && std::exchange(posturePhase_, phase) != phase)
        rig_.setPosture(phase);
}

} // namespace cliffhop
