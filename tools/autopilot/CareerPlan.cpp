/*
 * Reads the planned runs from a TOML file and answers questions about them. Each [[stages]] table
 * is spread into one run per stage, and a bad value or a stage planned twice ends the whole load.
 * The caller then gets no plan, but a message that starts with the file's name. Stages count from
 * 1 in the file and in messages, but from 0 in the runs.
 */
#include "autopilot/CareerPlan.h"

#include "race/replay/KvGameReplay.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <cmath>

namespace cliffhop {

const PlannedRun* CareerPlan::find(int mapId, int stageId) const {
    // The result points into `runs`, so it does not outlive a change to that vector.
    for (const PlannedRun& run : runs) {
        if (run.setup.mapId == mapId && run.setup.stageId == stageId)
            return &run;
    }
    return nullptr;
}

float CareerPlan::rankTimeFor(const PlannedRun& run, float best) {
    // Doubling before rounding up gives halves: a best of 41.3 with 1 to spare makes 42.3, then
    // 84.6, 85 and at last 42.5. A sum already on a half stays as it is.
    return std::ceil((best + run.rankTimeSpare) * 2) / 2;
}

std::string CareerPlan::recordNameOf(const PlannedRun& run) {
    const RaceSetup& setup = run.setup;
    return setup.mapId < kFirstMultiplayerMap ? shippedRecordName(setup.mapId, setup.stageId)
                                              : fmt::format("duel_{}_{}.rcd", setup.mapId, setup.stageId);
}

namespace {

/// One [[stages]] table covers the stages `first` to `last` of a map, counted from 1 as the player counts them.
bool addStages(const toml::table& entry, CareerPlan& plan, std::string& failure) {
    const auto map = entry["map"].value<int>();
    const auto first = entry["first"].value<int>();
    // Without `last` the table covers one stage. If `first` is missing too this is 0, but the
    // check below refuses that before it reads `*first`.
    const auto last = entry["last"].value_or(first.value_or(0));
    const auto bike = entry["bike"].value<int>();
    if (!map || !first || !bike || *first < 1 || last < *first) {
        failure = "each [[stages]] needs map, first (from 1), bike, and a last that is not before first";
        return false;
    }
    for (int stage = *first; stage <= last; ++stage) {
        // The plan already holds the runs of earlier tables, so overlaps between tables are found
        // as well as those within one.
        if (plan.find(*map, stage - 1)) {
            failure = fmt::format("stage {}-{} is planned twice", *map, stage);
            return false;
        }
        PlannedRun run;
        run.setup.mapId = *map;
        run.setup.stageId = stage - 1;
        run.setup.motorId = *bike;
        run.setup.upgradeLevel = entry["level"].value_or(0);
        run.setup.riderId = entry["rider"].value_or(0);
        run.rivalPace = entry["rival_pace"].value_or(1.0f);
        run.rankTimeSpare = entry["rank_time_spare"].value_or(0.0f);
        if (run.rivalPace <= 0 || run.rivalPace > 1 || run.rankTimeSpare < 0) {
            failure = fmt::format("stage {}-{}: rival_pace must lie in (0, 1] and rank_time_spare be at least 0", *map,
                                  stage);
            return false;
        }
        plan.runs.push_back(run);
    }
    return true;
}

} // namespace

std::optional<CareerPlan> loadCareerPlan(const std::filesystem::path& file, std::string& failure) {
    toml::table table;
    try {
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        failure = fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description());
        return std::nullopt;
    }
    const toml::array* stages = table["stages"].as_array();
    // Also null when `stages` is there but is not an array, as with a single [stages].
    if (!stages) {
        failure = file.string() + ": there is no [[stages]]";
        return std::nullopt;
    }
    CareerPlan plan;
    for (const toml::node& node : *stages) {
        const toml::table* entry = node.as_table();
        if (!entry || !addStages(*entry, plan, failure)) {
            // A refusal by addStages always sets a message, so an empty one means that the node
            // was no table.
            failure = file.string() + ": " + (failure.empty() ? "[[stages]] must be tables" : failure);
            return std::nullopt;
        }
    }
    return plan;
}

} // namespace cliffhop
