// How the shipped run of each stage is ridden: by the autopilot, on the motorbike that a player who has won the
// stages before it can own by then. The plan is content/ghosts/runs.toml; the recorded runs lie beside it.
#pragma once

#include "autopilot/Autopilot.h"
#include "autopilot/BareRace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cliffhop {

/// Maps from this one on hold the multiplayer tracks, which have no rank times.
inline constexpr int kFirstMultiplayerMap = 10;

struct PlannedRun {
    RaceSetup setup; ///< The map, the stage (from 0), the motorbike with its level, and the rider.
    /// Of a rival's run (a challenger stage's, and every one of a multiplayer map), who rides slower than the
    /// autopilot can, so that a good run on this motorbike beats him.
    float rivalPace = 1;
    /// The rank time is the autopilot's best on this motorbike with this much to spare, in whole halves of a second.
    float rankTimeSpare = 0;
};

struct CareerPlan {
    std::vector<PlannedRun> runs;

    /// The run of a stage, when the plan has one.
    const PlannedRun* find(int mapId, int stageId) const;
    /// The rank time that a best time of `best` seconds calls for.
    static float rankTimeFor(const PlannedRun& run, float best);
    /// The asset that holds the run: a career stage's own, or an open challenge of a multiplayer map.
    static std::string recordNameOf(const PlannedRun& run);
};

/// The plan, or why it could not be read.
[[nodiscard]] std::optional<CareerPlan> loadCareerPlan(const std::filesystem::path& file, std::string& failure);

} // namespace cliffhop
