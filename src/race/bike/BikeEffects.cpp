/*
 * Describes the particles a tyre throws up and lays fading copies of the bike's sprites behind it.
 * tyreBurst only returns a configuration and keeps no state. BoostTrail needs update on each
 * frame, also after stop, because its remaining life runs down there.
 */
#include "race/bike/BikeEffects.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace cliffhop {
namespace {

constexpr float kTrailInterval = 0.05f;
constexpr float kTrailLife = 0.35f;
constexpr int kTrailDepth = 101;
constexpr int kTrailOpacity = 99;

std::string_view tyrePicture(GroundType ground) {
    switch (ground) {
    case GroundType::Smoke: return "ps_elmt_smoke.png";
    case GroundType::Gravel: return "ps_elmt_ball.png";
    case GroundType::Grass: return "ps_elmt_grass.png";
    case GroundType::Snow: return "ps_elmt_snow.png";
    default: return {};
    }
}

} // namespace

// Smoke gets fewer, larger particles that drift upward, while the other grounds throw small ones
// that fall. At strength 0.5 smoke has a count of 8 and gravel one of 20; even at 0 they keep 3
// and 10.
std::optional<ParticleConfig> tyreBurst(GroundType ground, float direction, float strength, bool clockwise) {
    const std::string_view picture = tyrePicture(ground);
    if (picture.empty())
        return std::nullopt;

    const bool smoke = ground == GroundType::Smoke;
    const int count = static_cast<int>(smoke ? strength * 10 + 3 : strength * 20 + 10);
    // Strength narrows the spread as it raises the speed: the angle varies by 180 at strength 0,
    // which is every direction, and by 15 at strength 1.
    return ParticleConfig{
        .texture = std::string(picture),
        .count = count,
        .duration = 0.1f,
        .emissionRate = static_cast<float>(count),
        .life = {0.3f + 0.2f * strength, 0.3f},
        .angle = {clockwise ? direction - 36 : direction + 36, 180 - 165 * strength},
        .speed = {smoke ? 50 + 100 * strength : 100 + 250 * strength, 20},
        .gravity = {0, smoke ? 100.0f : -800.0f},
        .positionVariance = {2, 0},
        .startSize = smoke ? Varied<float>{20, 10} : Varied<float>{3, 3},
        .endSize = smoke ? Varied<float>{50, 10} : Varied<float>{10, 3},
        .startSpin = {0, 180},
        .endSpin = {0, 250},
        .startColor = {{1, 0.8f, 0.8f, 1}, {0, 0, 0, 0.3f}},
        .endColor = {{1, 0.8f, 0.8f, 0}},
        .removeWhenFinished = true,
    };
}

void BoostTrail::start() {
    running_ = true;
    // Zero makes the very next update lay a set of copies instead of waiting out an interval.
    untilNext_ = 0;
    life_ = kTrailLife;
}

void BoostTrail::update(float dt, const BikeSprites& sprites) {
    // While running, life_ stays at its full value, and afterwards updates go on only while it is
    // above 0. So copies are never made with a life of 0 or less.
    if (!running_ && life_ <= 0)
        return;
    untilNext_ -= dt;
    if (untilNext_ <= 0) {
        makeGhostViewForWhile(sprites, life_);
        // Set anew rather than added to, so a long frame lays one set and does not catch up on
        // missed ones.
        untilNext_ = kTrailInterval;
    }
    if (!running_)
        life_ -= dt;
}

// Copies go to the original's own parent, so position, rotation and scale mean the same there.
// Each original must therefore have a parent. Nobody keeps the copies: each removes itself once
// faded.
void BoostTrail::makeGhostViewForWhile(const BikeSprites& sprites, float life) {
    for (const Ref<Sprite>& original : sprites) {
        Sprite* copy = original->parent()->add(make<Sprite>(original->frame()), original->position(), kTrailDepth);
        copy->setRotation(original->rotation());
        copy->setScale(original->scale().x, original->scale().y);
        copy->setOpacity(kTrailOpacity);
        copy->run(sequence(fadeOut(life), removeSelf()));
    }
}

} // namespace cliffhop
