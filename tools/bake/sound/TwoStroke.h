// The sound of a single-cylinder two-stroke engine. Each firing sends a puff of gas down a pipe, where it echoes
// and rings; no two puffs are alike, and with the throttle closed some fail to ignite.
#pragma once

#include "bake/sound/Signal.h"

#include <array>

namespace bake::sound {

class TwoStroke {
public:
    explicit TwoStroke(Noise& noise) : noise_(noise) {}

    /// The next sample. `throttle` runs from 0 (closed) to 1 (wide open).
    double next(double firingsPerSecond, double throttle);

private:
    void fire(double throttle);
    double puff(double throttle);
    double exhaust(double pressure, double throttle);

    Noise& noise_;
    double cycle_ = 1; ///< The crank's turn; it fires at 1.
    double pace_ = 1;  ///< How much faster than asked this turn is.
    double wander_ = 0;
    double sinceFiring_ = 0;
    double strength_ = 0;

    std::array<double, 127> pipe_{}; ///< There and back takes 2.9 ms.
    std::size_t pipeAt_ = 0;
    double echo_ = 0;
    std::array<Filter, 4> rings_;
    Filter silencer_;
    Filter rumbleCut_;
};

} // namespace bake::sound
