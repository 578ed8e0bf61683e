// The small building blocks of synthesis. Each works one sample at a time.
#pragma once

#include "bake/sound/Audio.h"

#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {

/// White noise from -1 to 1, the same on every machine.
class Noise {
public:
    explicit Noise(std::seed_seq& seed) : random_(seed) {}

    double next() { return 2 * double(random_()) / double(std::minstd_rand::max()) - 1; }

private:
    std::minstd_rand random_;
};

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands next(double input, double hertz, double q) {
        const double slope = std::tan(std::numbers::pi * hertz / kSampleRate);
        const double high = (input - (1 / q + slope) * band_ - low_) / (1 + slope * (slope + 1 / q));
        const double band = slope * high + band_;
        const double low = slope * band + low_;
        band_ = band + slope * high;
        low_ = low + slope * band;
        return {low, band / q, high};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

} // namespace bake::sound
