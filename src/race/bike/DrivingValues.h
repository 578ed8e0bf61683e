// What the four values of a motorbike and its rider mean on the track. Speeds are radians a second of the rear wheel.
#pragma once

#include "core/tables/RoleRecords.h"

namespace cliffhop {

struct DrivingValues {
    float topSpeedGain = 0;       ///< Added to the motor's limit at full ground speed.
    float startSpeed = 0;         ///< What the throttle jumps to from rest.
    float spinUpRate = 0;         ///< Speed gained a second.
    float idleSlowDownRate = 0;   ///< Speed lost a second.
    float motorTorque = 0;        ///< The most that the motor gives.
    float accelerationTorque = 0; ///< Holds the nose down under power.
    float brakingDamping = 0;     ///< Of both wheels.
    float tyreFriction = 0;
    float leanForce = 0; ///< A torque on the chassis.
    float leanRate = 0;  ///< Lean phase a second.

    static DrivingValues of(const Abilities& motor, const Abilities& rider);
};

/// What a boost multiplies.
struct BoostFactors {
    float torque = 1;
    float speed = 1;
    float acceleration = 1;
};

} // namespace cliffhop
