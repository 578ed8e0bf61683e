// The eleven visible parts of a bike with its rider, which the player's bike and the ghosts have in common.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <array>

namespace cliffhop {

struct KvMotorModel;
struct KvRiderModel;

/// In the order of a race record's frame.
enum class BikePart {
    Chassis,
    FrontWheel,
    RearWheel,
    FrontShock,
    BackShock,
    Head,
    Torso,
    UpperArm,
    Forearm,
    Thigh,
    Calf,
};

inline constexpr std::size_t kBikePartCount = 11;

/// One T for each part.
template <class T>
struct PerPart : std::array<T, kBikePartCount> {
    using std::array<T, kBikePartCount>::operator[];
    T& operator[](BikePart part) { return (*this)[static_cast<std::size_t>(part)]; }
    const T& operator[](BikePart part) const { return (*this)[static_cast<std::size_t>(part)]; }
};

using BikeSprites = PerPart<Ref<Sprite>>;

/// Loads the two models' sheets and adds a sprite for each part to `layer`: the wheels at `wheelDepth`, the rest from
/// `depth` + 2 to `depth` + 7.
BikeSprites addBikeSprites(Node& layer, const KvMotorModel& motor, const KvRiderModel& rider, int depth,
                           int wheelDepth);

} // namespace cliffhop
