// What one side of a joint or a rope is fastened to.
#pragma once

#include "race/physics/Bodies.h"
#include "race/track/KvMapObject.h"

#include <array>

namespace cliffhop {

struct Fastening {
    static constexpr int kGround = -1; ///< As is any id below 0.
    static constexpr int kNothing = 0;

    int id = kNothing; ///< Above 0, of a widget.
    Vec2 point;        ///< In that widget's own space.

    bool isGround() const { return id < kNothing; }
    /// Null when the id names no widget that has a body.
    b2Body* body(const KvMapObjectDelegate& track, const TrackSite& site) const;
};

/// An object that ties two others together, which have to be started before it.
class FastenedObject {
public:
    const std::array<Fastening, 2>& sides() const { return sides_; }

protected:
    ~FastenedObject() = default;
    void readSides(TrackFields& fields);

private:
    std::array<Fastening, 2> sides_{{{Fastening::kGround}, {Fastening::kNothing}}};
};

} // namespace cliffhop
