// What a bike leaves in the air: the spray of its tyres, and its after-images under a boost.
#pragma once

#include "engine/render/Particles.h"
#include "race/bike/BikeParts.h"
#include "race/physics/MyPsObj.h"

#include <optional>

namespace cliffhop {

/// One burst from a tyre, thrown toward `direction` degrees with a strength from 0 to 1. Nothing for a ground that
/// gives none.
std::optional<ParticleConfig> tyreBurst(GroundType ground, float direction, float strength, bool clockwise);

class BoostTrail {
public:
    void start();
    /// The after-images grow shorter until there are none.
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }
    void update(float dt, const BikeSprites& sprites);

private:
    static void makeGhostViewForWhile(const BikeSprites& sprites, float life);

    bool running_ = false;
    float untilNext_ = 0;
    float life_ = 0;
};

} // namespace cliffhop
