// Sound in memory, and the finishing that effects and music share.
#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>; ///< One channel; full scale is -1 to 1.

/// One channel or two, of equal length.
struct Audio {
    std::vector<Samples> channels;

    std::size_t frames() const { return channels.front().size(); }
};

std::size_t framesIn(double seconds);

/// The RMS level of the loudest 0.3 s, in dB below full scale.
double loudness(const Audio& audio);

/// Brings the sound to that loudness, rounding off any peak that would come near full scale.
void setLoudness(Audio& audio, double decibels);

/// Equal-power fades: a sound that fades out keeps its level together with one that fades in over the same time.
void fade(Audio& audio, double inSeconds, double outSeconds);

} // namespace bake::sound
