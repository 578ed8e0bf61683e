/*
 * Renders a recipe into one channel of samples. Each layer gets its own LayerPlayer, which makes a
 * raw wave, filters it, then applies decay, gain and attack, and the results are added up in the
 * mix. A player keeps its phase and filter state between calls, so next must be called once per
 * frame and in order. All layers draw on one noise generator.
 */
#include "bake/sound/Recipe.h"
#include "bake/sound/TwoStroke.h"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kAttack = 0.002; // Every layer swells in over this time, so that none starts with a click.

/// A saw whose jump is smoothed over one sample on either side, which keeps it from aliasing.
double saw(double turns, double step) {
    const double phase = turns - std::floor(turns);
    // With a step of 0.1, phase 0.95 lies half a sample before the jump: before is 0.5, and 0.9 -
    // 0.25 = 0.65. Right at the jump after is 1, and the result 0.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

/// A struck metal bar: the higher overtones are out of tune, and die sooner.
double bell(double turns, double time, double pitch) {
    struct Overtone {
        double ratio, gain, halfLife;
    };
    double sound = std::sin(kTurn * turns);
    for (const auto [ratio, gain, halfLife] : {Overtone{2, 0.3, 0.2}, {2.76, 0.35, 0.06}, {5.4, 0.2, 0.02}}) {
        // Overtones from half the sample rate up would alias, so they are left out.
        if (pitch * ratio < kSampleRate / 2.0)
            sound += gain * std::exp2(-time / halfLife) * std::sin(kTurn * turns * ratio);
    }
    return sound;
}

class LayerPlayer {
public:
    LayerPlayer(const Layer& layer, Noise& noise) : layer_(layer), noise_(noise), engine_(noise) {}

    double next(double time) {
        double sound = wave(time);
        if (layer_.lowpass)
            sound = lowpass_.next(sound, layer_.lowpass->at(time), layer_.resonance).low;
        if (layer_.highpass)
            sound = highpass_.next(sound, layer_.highpass->at(time), 0.7).high;
        if (layer_.halfLife)
            sound *= std::exp2(-time / *layer_.halfLife);
        return sound * layer_.gain.at(time) * std::min(1.0, time / kAttack);
    }

private:
    double wave(double time) {
        const double pitch = layer_.pitch.at(time);
        const double step = pitch / kSampleRate;
        // Not wrapped to a single turn, because the bell multiplies it by 2.76 and 5.4 and would
        // jump at each wrap.
        turns_ += step;
        switch (layer_.wave) {
        case Wave::Sine: return std::sin(kTurn * turns_);
        // Two saws half a turn apart differ by -1 in the first half turn and by 1 in the second.
        case Wave::Square: return saw(turns_, step) - saw(turns_ + 0.5, step);
        case Wave::Saw: return saw(turns_, step);
        case Wave::Bell: return bell(turns_, time, pitch);
        case Wave::Noise: return noise_.next();
        case Wave::Engine: return engine_.next(pitch, layer_.throttle.at(time));
        }
        return 0;
    }

    // This and the noise are borrowed, and must outlive the player.
    const Layer& layer_;
    Noise& noise_;
    TwoStroke engine_;
    Filter lowpass_;
    Filter highpass_;
    double turns_ = 0;
};

} // namespace

Audio synthesise(const Recipe& recipe) {
    // The name seeds the noise and the layers draw from it in turn, so renaming a recipe or
    // reordering its noisy layers changes the sound.
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    Noise noise(seed);
    Samples mix(framesIn(recipe.seconds));
    for (const Layer& layer : recipe.layers) {
        LayerPlayer player(layer, noise);
        const std::size_t first = framesIn(layer.start);
        for (std::size_t frame = first; frame < mix.size(); ++frame)
            mix[frame] += static_cast<float>(player.next(double(frame - first) / kSampleRate));
    }
    Audio audio{{std::move(mix)}};
    setLoudness(audio, recipe.loudness);
    fade(audio, recipe.fadeIn, recipe.fadeOut);
    return audio;
}

} // namespace bake::sound
