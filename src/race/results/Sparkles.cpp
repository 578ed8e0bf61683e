/*
 * Configures three particle effects that share one star texture and differ in how long they emit,
 * how fast the stars fly and how they fall. Each call makes a new, independent effect that the
 * caller adds to its own node.
 */
#include "race/results/Sparkles.h"

namespace cliffhop {
namespace {

constexpr const char* kStar = "ps_star0.png";

} // namespace

Ref<Particles> starBurst() {
    // 400 stars a second for 0.1 s make up the full count of 40. Because the effect removes
    // itself, a caller shouldn't keep a pointer to it.
    return make<Particles>(ParticleConfig{
        .texture = kStar,
        .count = 40,
        .duration = 0.1f,
        .emissionRate = 400,
        .life = {0.7f, 0.2f},
        .angle = {90, 180},
        .speed = {280, 130},
        .gravity = {0, -360},
        .startSize = {34, 12},
        .endSize = {10, 4},
        .endSpin = {0, 300},
        .startColor = {{1, 0.9f, 0.4f, 1}, {0, 0.1f, 0.3f, 0}},
        .endColor = {{1, 0.65f, 0.15f, 0.2f}},
        .removeWhenFinished = true,
    });
}

Ref<Particles> starFountain() {
    // Has no duration and doesn't remove itself, so WinDisplay can hold on to it, stop it and
    // restart it.
    return make<Particles>(ParticleConfig{
        .texture = kStar,
        .count = 60,
        .emissionRate = 90,
        .life = {1.9f, 0.5f},
        .angle = {90, 50},
        .speed = {440, 160},
        .gravity = {0, -480},
        .positionVariance = {90, 10},
        .startSize = {32, 12},
        .endSize = {22, 8},
        .endSpin = {0, 500},
        .startColor = {{0.85f, 0.75f, 0.65f, 1}, {0.5f, 0.4f, 0.5f, 0}},
        .endColor = {{1, 0.8f, 0.5f, 0.3f}, {0.3f, 0.3f, 0.5f, 0}},
    });
}

Ref<Particles> twinkles() {
    // No gravity is set and the speed is low, so the stars drift about where they appear.
    return make<Particles>(ParticleConfig{
        .texture = kStar,
        .count = 10,
        .life = {0.8f, 0.3f},
        .angle = {90, 180},
        .speed = {35, 15},
        .positionVariance = {46, 46},
        .startSize = {22, 8},
        .endSize = {4},
        .endSpin = {0, 180},
        .startColor = {{1, 1, 0.8f, 1}},
    });
}

} // namespace cliffhop
