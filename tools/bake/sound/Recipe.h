// A sound effect, described as layers of waves whose pitch, gain and filters change over time.
// Times are seconds, pitches and cut-offs hertz.
#pragma once

#include "bake/Job.h"
#include "bake/sound/Audio.h"

#include <optional>

namespace bake::sound {

/// A value that runs in straight lines from point to point, and holds before the first and after the last.
struct Curve {
    struct Point {
        double time;
        double value;
    };
    std::vector<Point> points;

    double at(double time) const;
};

enum class Wave { Sine, Square, Saw, Bell, Noise, Engine };

/// Its curves count time from the layer's start.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;
    Curve pitch; ///< For an engine, firings a second.
    Curve gain;
    Curve throttle;
    std::optional<double> halfLife;
    std::optional<Curve> lowpass;
    std::optional<Curve> highpass;
    double resonance = 0; ///< The Q of the lowpass.
};

struct Recipe {
    std::string name;
    double seconds = 0;
    double loudness = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    std::vector<Layer> layers;
};

std::vector<Recipe> readRecipes(const fs::path& file);

/// The same recipe always gives the same samples.
Audio synthesise(const Recipe& recipe);

} // namespace bake::sound
