/*
 * Makes an engine's sound one sample at a time. next advances the crank, fires when a turn is
 * complete, and sends the puff through the exhaust. fire draws the strength and speed of the
 * coming turn, puff shapes the pressure since the firing, and exhaust adds echo, ringing and
 * distortion.
 */
#include "bake/sound/TwoStroke.h"

namespace bake::sound {
namespace {

struct Ring {
    double hertz, q, gainClosed, gainOpen;
};

/// The crankcase's thump, the expansion chamber's bark, and two rings of thin steel.
constexpr std::array<Ring, 4> kRings = {{
    {125, 2.0, 1.6, 0.5},
    {430, 3.0, 1.5, 1.6},
    {1150, 5.0, 1.4, 2.0},
    {2450, 7.0, 1.2, 1.6},
}};

} // namespace

double TwoStroke::next(double firingsPerSecond, double throttle) {
    cycle_ += firingsPerSecond * pace_ / kSampleRate;
    sinceFiring_ += 1.0 / kSampleRate;
    if (cycle_ >= 1) {
        cycle_ -= 1;
        // The overshoot past the firing becomes the puff's age, so firings need not fall on whole
        // samples: 0.002 turns at 100 firings a second is 0.00002 s.
        sinceFiring_ = cycle_ / firingsPerSecond;
        fire(throttle);
    }
    return exhaust(puff(throttle), throttle);
}

void TwoStroke::fire(double throttle) {
    const double closed = 1 - throttle;
    // A closed throttle misfires on about 30% of turns, half throttle on 0.3 * 0.25 = 7.5%, an
    // open one never.
    const bool misfires = std::abs(noise_.next()) < 0.3 * closed * closed;
    strength_ = (misfires ? 0.35 : 1) * (1 + noise_.next() * std::lerp(0.2, 0.3, closed));
    wander_ = 0.95 * wander_ + 0.004 * noise_.next();
    pace_ = 1 + wander_ + noise_.next() * std::lerp(0.008, 0.06, closed);
}

double TwoStroke::puff(double throttle) {
    // The harder the engine works, the sharper the crack as the port opens.
    const double age = sinceFiring_ / std::lerp(0.0007, 0.0003, throttle);
    // Rises from 0 to a peak of 1 at age 1, then dies away.
    const double crack = age * std::exp(1 - age);
    const double hiss = noise_.next() * std::exp(-sinceFiring_ / 0.004);
    return strength_ * (crack + 0.4 * hiss) * std::lerp(0.6, 1.0, throttle);
}

double TwoStroke::exhaust(double pressure, double throttle) {
    // The open end sends the wave back inverted and duller.
    echo_ += 0.35 * (pipe_[pipeAt_] - echo_);
    // Half of the echo is fed back, so repeated echoes die out.
    const double inPipe = pressure - 0.5 * echo_;
    pipe_[pipeAt_] = inPipe;
    pipeAt_ = (pipeAt_ + 1) % pipe_.size();

    double sound = 0.3 * inPipe;
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        const Ring& ring = kRings[i];
        sound += rings_[i].next(inPipe, ring.hertz, ring.q).band * std::lerp(ring.gainClosed, ring.gainOpen, throttle);
    }
    const double rasp = std::tanh(sound * std::lerp(1.4, 2.4, throttle));
    return rumbleCut_.next(silencer_.next(rasp, std::lerp(3200, 5200, throttle), 0.7).low, 90, 0.7).high;
}

} // namespace bake::sound
