/*
 * Turns the abilities of a motorbike and its rider into the numbers that drive the bike.
 */
#include "race/bike/DrivingValues.h"

#include <algorithm>

namespace cliffhop {

DrivingValues DrivingValues::of(const Abilities& motor, const Abilities& rider) {
    // Adds both abilities and caps the sum at 500: 180 and 120 give 0.6, while 400 and 300 give 1.
    // The cast to float comes before the division, which would otherwise drop the fraction.
    const auto share = [&](int Abilities::*value) {
        constexpr int kBest = 500;
        return static_cast<float>(std::min(motor.*value + rider.*value, kBest)) / kBest;
    };
    const float speed = share(&Abilities::speed);
    const float acceleration = share(&Abilities::acceleration);
    const float grip = share(&Abilities::grip);
    const float technic = share(&Abilities::technic);
    // Each value runs between two ends as its share goes from 0 to 1. A speed share of 0.6 gives a
    // topSpeedGain of 38. startSpeed alone falls as its ability grows, from 12 to 7.
    return {
        .topSpeedGain = speed * 10 + 32,
        .startSpeed = (1 - acceleration) * 5 + 7,
        .spinUpRate = acceleration * 8 + 18,
        .idleSlowDownRate = speed * 10 + 32,
        .motorTorque = acceleration * 50 + 100,
        .accelerationTorque = grip * 15 + 20,
        .brakingDamping = grip * 80 + 20,
        .tyreFriction = grip * 20 + 0.1f,
        .leanForce = technic * 8 + 12,
        .leanRate = technic + 2,
    };
}

} // namespace cliffhop
