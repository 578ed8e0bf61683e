// Saves frames of a ride as PNG files, with the world's far background behind them. It needs a GL context.
#pragma once

#include "autopilot/BareRace.h"

#include <vector>

namespace cliffhop {

struct ShotList {
    std::string folder;        ///< Without one there are no pictures.
    std::vector<float> times;  ///< Seconds from the start; they run on after a crash or the finish.
    std::vector<float> places; ///< The rider's x.
    float interval = 0;        ///< Seconds; 0 for none.
};

class Photographer {
public:
    /// Each file's name begins with `name`.
    Photographer(ShotList shots, std::string name);

    /// Takes what is due, and three pictures of any crash.
    void afterFrame(const BareRace& race);

private:
    bool isDue(const KvPlayLayer& layer, float x);
    void shoot(const BareRace& race, float x) const;

    ShotList shots_;
    std::string name_;
    int frame_ = 0;
    int framesSinceCrash_ = 0;
};

} // namespace cliffhop
