// A fountain of small pictures. It emits from its position as soon as it is in the running scene.
//
//     add(make<Particles>(ParticleConfig{.texture = "ps_star0.png", .count = 40, .life = {1.5f, 0.2f}}), place);
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PropertyList;

/// Each particle draws its own value, evenly from `value - variance` to `value + variance`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// Seconds, design pixels and degrees. Sizes, spins and colours go evenly from start to end over a particle's life.
struct ParticleConfig {
    static constexpr float kEndless = -1;

    std::string texture;       ///< A picture file.
    int count = 0;             ///< The most that live at once.
    float duration = kEndless; ///< Of the emitting.
    float emissionRate = 0;    ///< A second; 0 for just enough to keep `count` alive.
    Varied<float> life{1};
    Varied<float> angle; ///< Anticlockwise from the x axis.
    Varied<float> speed;
    Vec2 gravity;
    Vec2 positionVariance;
    Varied<float> startSize{16};
    Varied<float> endSize{16};
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<ColorF> startColor{{1, 1, 1, 1}};
    Varied<ColorF> endColor{{1, 1, 1, 0}};
    Blend blend = Blend::Normal;
    /// Whether the particles move with the emitter. If not, they stay where they were born in its parent's space.
    bool followsEmitter = false;
    bool removeWhenFinished = false;

    /// From a particle file, whose keys are the names above; a variance is "lifeVariance" and so on.
    static ParticleConfig from(const PropertyList& file);
};

class Particles : public Node {
public:
    explicit Particles(ParticleConfig config);
    explicit Particles(const PropertyList& file);

    /// Emits for another whole duration.
    void start();
    /// Emits no more; the particles that there are live on.
    void stop() { emitting_ = false; }
    /// Starts with none.
    void restart();

    bool isEmitting() const { return emitting_; }
    int liveCount() const { return static_cast<int>(particles_.size()); }
    const ParticleConfig& config() const { return config_; }

    std::string_view caption() const override { return config_.texture; }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 birthplace; // The emitter's position at the time.
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float startSize, endSize;
        float startSpin, endSpin;
        ColorF startColor, endColor;
    };

    void update(float seconds);
    void emitFor(float seconds);
    Particle newParticle();
    float pick(Varied<float> range);
    ColorF pickColor(const Varied<ColorF>& range);

    ParticleConfig config_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::uint32_t random_;
    float elapsed_ = 0;
    float due_ = 1; // Particles owed. The first comes at once, so that the shortest burst shows something.
    bool emitting_ = true;
};

} // namespace engine
