/*
 * Measures and adjusts sound in place. The loudness is that of the loudest stretch, found with a
 * sliding window; setLoudness turns the distance to the target into a gain and bends high peaks
 * below a ceiling. At least one channel is needed, since the first one gives the length.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr double kLoudnessWindow = 0.3;
// The ceiling leaves room for the encoder's overshoot and for the music underneath.
constexpr double kKnee = 0.45;
constexpr double kCeiling = 0.7;

// Samples up to the knee pass unchanged, and tanh leads on from there with the same slope, never
// beyond the ceiling. For example, 0.3 stays 0.3, while 0.8 becomes about 0.67.
double roundOff(double sample) {
    const double excess = std::abs(sample) - kKnee;
    const double room = kCeiling - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + room * std::tanh(excess / room), sample);
}

float fadeGain(std::size_t frame, std::size_t length) {
    return static_cast<float>(std::sin(std::numbers::pi / 2 * double(frame) / double(length)));
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double loudness(const Audio& audio) {
    const auto energyAt = [&](std::size_t frame) {
        double sum = 0;
        for (const Samples& channel : audio.channels)
            sum += double(channel[frame]) * channel[frame];
        return sum / double(audio.channels.size());
    };
    const std::size_t window = std::min(framesIn(kLoudnessWindow), audio.frames());
    double energy = 0;
    // A tiny start value keeps the logarithm finite for silence.
    double most = 1e-12;
    for (std::size_t frame = 0; frame < audio.frames(); ++frame) {
        // Adding the newest frame and dropping the one that leaves the window avoids summing 13230
        // frames anew at each step.
        energy += energyAt(frame) - (frame >= window ? energyAt(frame - window) : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / double(window));
}

void setLoudness(Audio& audio, double decibels) {
    // Decibels of amplitude go by 20, so a rise of 6 dB roughly doubles the samples.
    const double gain = std::pow(10, (decibels - loudness(audio)) / 20);
    for (Samples& channel : audio.channels) {
        for (float& sample : channel)
            sample = static_cast<float>(roundOff(sample * gain));
    }
}

void fade(Audio& audio, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(framesIn(inSeconds), audio.frames());
    const std::size_t out = std::min(framesIn(outSeconds), audio.frames());
    for (Samples& channel : audio.channels) {
        for (std::size_t frame = 0; frame < in; ++frame)
            channel[frame] *= fadeGain(frame, in);
        // Runs backwards from the last frame, which becomes zero.
        for (std::size_t frame = 0; frame < out; ++frame)
            channel[channel.size() - 1 - frame] *= fadeGain(frame, out);
    }
}

} // namespace bake::sound
