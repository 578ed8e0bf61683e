/*
 * Simulates and draws an emitter's particles. A configuration, given directly or read from a
 * property list, supplies ranges from which newParticle() draws each particle's fixed traits. Once
 * a frame, update() moves and ages the living, drops the expired and emits new ones as emitFor()
 * allows. draw() changes nothing: it derives size, spin and colour from each particle's age.
 */
#include "engine/render/Particles.h"

#include "engine/base/Service.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr auto kFrameSeconds = static_cast<float>(kFrameInterval);
// Limits files alone; a configuration built in code keeps its own count.
constexpr float kMostParticlesInFile = 2000;

/// Decoration has random numbers of its own, so that how much of it there is never changes the game's.
struct Seeds {
    std::uint32_t last = 0;

    // The step is odd, so the sum runs through all 32-bit values before a seed repeats.
    std::uint32_t next() { return last += 0x9e3779b9; }
};

/// From -1 to 1.
float nextRandom(std::uint32_t& state) {
    // The product is meant to wrap at 32 bits. The low bits of such a generator repeat quickly, so
    // the lowest 8 are dropped; the other 24 fit a float exactly. Divided by 2^23 they run from 0
    // to just under 2, thus the result stays just below 1.
    state = state * 1664525 + 1013904223;
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

Color mix(const ColorF& from, const ColorF& to, float share, Color tint) {
    const auto channel = [share](float a, float b, float full) {
        // Clamped before the cast, which would be undefined for a negative number, and rounded by
        // the added half. Halfway from 0 to 1 with a tint of 200 gives 100.5, thus 100.
        return static_cast<std::uint8_t>(std::clamp(mix(a, b, share), 0.0f, 1.0f) * full + 0.5f);
    };
    return {channel(from.r, to.r, tint.r), channel(from.g, to.g, tint.g), channel(from.b, to.b, tint.b),
            channel(from.a, to.a, tint.a)};
}

void read(const PropertyList& entry, float& value) {
    // A number of a million or more in size, or one that is not a number at all, leaves the value
    // as it was.
    if (const float number = entry.number(value); std::abs(number) < 1e6f)
        value = number;
}

void read(const PropertyList& entry, Vec2& value) {
    read(entry["x"], value.x);
    read(entry["y"], value.y);
}

void read(const PropertyList& entry, ColorF& value) {
    read(entry["r"], value.r);
    read(entry["g"], value.g);
    read(entry["b"], value.b);
    read(entry["a"], value.a);
}

template <class T>
void readVaried(const PropertyList& file, const std::string& key, Varied<T>& range) {
    read(file[key], range.value);
    read(file[key + "Variance"], range.variance);
}

} // namespace

ParticleConfig ParticleConfig::from(const PropertyList& file) {
    ParticleConfig config{.texture = file["texture"].text(),
                          .blend = file["blend"].text() == "additive" ? Blend::Additive : Blend::Normal,
                          .followsEmitter = file["followsEmitter"].flag(),
                          .removeWhenFinished = file["removeWhenFinished"].flag()};
    float count = 0;
    read(file["count"], count);
    // Clamped while still a float, so that the cast to int cannot overflow.
    config.count = static_cast<int>(std::clamp(count, 0.0f, kMostParticlesInFile));
    read(file["duration"], config.duration);
    read(file["emissionRate"], config.emissionRate);
    read(file["gravity"], config.gravity);
    read(file["positionVariance"], config.positionVariance);
    readVaried(file, "life", config.life);
    readVaried(file, "angle", config.angle);
    readVaried(file, "speed", config.speed);
    readVaried(file, "startSize", config.startSize);
    readVaried(file, "endSize", config.endSize);
    readVaried(file, "startSpin", config.startSpin);
    readVaried(file, "endSpin", config.endSpin);
    readVaried(file, "startColor", config.startColor);
    readVaried(file, "endColor", config.endColor);
    return config;
}

Particles::Particles(ParticleConfig config) : config_(std::move(config)), random_(service<Seeds>().next()) {
    if (!config_.texture.empty())
        texture_ = textures().load(config_.texture);
    // Without a rate of its own, the emitter gets one that just keeps it full: 100 particles that
    // live 2 seconds need 50 a second. A life shorter than a frame counts as one frame, which also
    // rules out a division by zero.
    if (config_.emissionRate <= 0)
        config_.emissionRate = static_cast<float>(config_.count) / std::max(config_.life.value, kFrameSeconds);
}

Particles::Particles(const PropertyList& file) : Particles(ParticleConfig::from(file)) {}

// Leaves living particles alone, unlike restart(). With one particle already due, the next update
// emits at once even at a slow rate, provided there is room.
void Particles::start() {
    emitting_ = true;
    elapsed_ = 0;
    due_ = 1;
}

void Particles::restart() {
    particles_.clear();
    start();
}

void Particles::onEnter() {
    every("particles", kFrameSeconds, [this](float seconds) { update(seconds); });
}

void Particles::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += config_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // Whatever remains is younger than its life, so the share in draw() stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // New particles come after the ageing and are first drawn at age 0. Removal is the last step,
    // so nothing here touches the node once it has left its parent.
    if (emitting_)
        emitFor(seconds);
    else if (particles_.empty() && config_.removeWhenFinished)
        removeFromParent();
}

void Particles::emitFor(float seconds) {
    // The fraction carries over between calls: 30 a second at 60 frames adds 0.5 each time, thus
    // one particle every other frame. The limit is the room left under count, so a full emitter
    // saves up no burst for later.
    due_ = std::min(due_ + config_.emissionRate * seconds, static_cast<float>(config_.count - liveCount()));
    for (; due_ >= 1; --due_)
        particles_.push_back(newParticle());
    elapsed_ += seconds;
    // A negative duration means that emission goes on until it is stopped.
    if (config_.duration >= 0 && elapsed_ >= config_.duration)
        stop();
}

Particles::Particle Particles::newParticle() {
    const float angle = pick(config_.angle) * kRadiansPerDegree;
    // The position is kept in the parent's space, so draw() can leave the particle behind when the
    // emitter moves. The braces evaluate in order, so moving a pick changes which random number
    // each trait gets. Life is at least a frame, as draw() divides by it.
    return {.birthplace = position(),
            .offset = {pick({0, config_.positionVariance.x}), pick({0, config_.positionVariance.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(config_.speed),
            .age = 0,
            .life = std::max(pick(config_.life), kFrameSeconds),
            .startSize = std::max(pick(config_.startSize), 0.0f),
            .endSize = std::max(pick(config_.endSize), 0.0f),
            .startSpin = pick(config_.startSpin),
            .endSpin = pick(config_.endSpin),
            .startColor = pickColor(config_.startColor),
            .endColor = pickColor(config_.endColor)};
}

float Particles::pick(Varied<float> range) {
    // A value of 10 with a variance of 2 gives 8 to 12.
    return range.value + range.variance * nextRandom(random_);
}

ColorF Particles::pickColor(const Varied<ColorF>& range) {
    const auto channel = [&](float ColorF::*member) {
        // Channels vary independently, so a variance shifts the hue as well as the brightness.
        return std::clamp(pick({range.value.*member, range.variance.*member}), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

void Particles::draw(Renderer& renderer, const DrawState& state) const {
    if (!texture_)
        return;
    // Centred on the origin, so that a particle turns and grows about its middle.
    constexpr Quad kUnitSquare{{-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}};
    const Transform toParent = toParentTransform();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float spin = mix(particle.startSpin, particle.endSpin, share) * kRadiansPerDegree;
        // The square's x axis, as long as the particle is large. The negative sine makes a
        // positive spin turn clockwise: at 90 degrees this axis points down.
        const Vec2 across = Vec2{std::cos(spin), -std::sin(spin)} * mix(particle.startSize, particle.endSize, share);
        // Unless particles follow the emitter, the birthplace is brought into the node's present
        // space, which cancels any movement since birth.
        const Vec2 source = config_.followsEmitter ? Vec2{} : toParent.unapply(particle.birthplace);
        // The y axis is the x axis turned a quarter, which keeps the picture square at any spin.
        const Transform place{across, {-across.y, across.x}, source + particle.offset};
        const Color shade = mix(particle.startColor, particle.endColor, share, color());
        renderer.drawQuad(kUnitSquare, state.transform * place, {texture_.get(), shade, state.alpha, config_.blend});
    }
}

} // namespace engine
