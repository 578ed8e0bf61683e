// The three worlds, their props, and the surfaces that the ground can have.
#pragma once

#include "bake/Job.h"
#include "bake/track/Track.h"

namespace bake::track {

/// The sheet of everything that the worlds share: surface strips, signs, gates and machines.
constexpr std::string_view kPartsSheet = "TrackParts";

struct Surface {
    std::string_view name;
    GroundType type;
    double friction;
    std::string_view outline; ///< The shape of its strip's ink.
};

/// Bare walls, which have an outline and no strip.
inline constexpr Surface kCliff{"cliff", GroundType::Plain, 0.3, "cliff"};

const Surface* findSurface(std::string_view name);

/// A picture that stands on the ground.
struct Prop {
    std::string frame; ///< Without ".png"; for an animation, what comes before the frame's number.
    Point size;
    int frameCount = 1;
};

struct World {
    std::string name;
    int background;
    std::string sheet;
    const Surface* surface;
    /// By the folders of the world's sheet. Tall and low props are scattered; landmarks are rare.
    std::vector<Prop> tall, low, landmarks;

    /// The world's own version of a picture: "spikes" gives "canyon_spikes".
    std::string own(std::string_view picture) const { return name + "_" + std::string(picture); }
    const Prop* findProp(std::string_view prop) const;
};

/// Reads the names and sizes of the props from their drawings.
std::vector<World> loadWorlds(const fs::path& content);

/// The files that loadWorlds reads.
std::vector<fs::path> propSources(const fs::path& content);

} // namespace bake::track
