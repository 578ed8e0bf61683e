/*
 * Holds the lobby's rules on tiers, bets, maps and stages, and turns the service's game records
 * into rooms that can be listed. The slider's position and the bet are both worked out through
 * stepsTo(), which keeps them in agreement.
 */
#include "online/lobby/LobbyRules.h"

#include "core/app/GameApp.h"
#include "core/tables/MapRecords.h"
#include "network/ServiceRecords.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace cliffhop {
namespace {

// Each range divides evenly by the ten steps, into 120, 160 and 250, so the last step lands
// exactly on the maximum.
constexpr std::array<BetRange, kBetTiers> kBetRanges{{{300, 1500}, {1100, 2700}, {2500, 5000}}};
constexpr int kBetSteps = 10;
constexpr int kPercentPerStep = 100 / kBetSteps;
constexpr int kFirstRaceMapId = 10;

int stepsTo(int percent) {
    // Rounds to the nearest step, with halves going up: 44 gives 4 and 45 gives 5.
    return std::clamp((percent + kPercentPerStep / 2) / kPercentPerStep, 0, kBetSteps);
}

} // namespace

int tiersOffered(int level) {
    if (level >= 4)
        return 3;
    return level >= 2 ? 2 : 1;
}

BetRange betRangeOf(int tier) {
    // A tier outside the table takes the nearest one, so 7 gets the range of tier 2.
    return kBetRanges[static_cast<std::size_t>(std::clamp(tier, 0, kBetTiers - 1))];
}

int nearestRung(int percent) {
    return stepsTo(percent) * kPercentPerStep;
}

int betAt(BetRange range, int percent) {
    // For 2500 to 5000 at 47 percent: 5 steps of 250 make 3750.
    return range.minimum + stepsTo(percent) * ((range.maximum - range.minimum) / kBetSteps);
}

KvMapData* getTagMapByIndex(int index) {
    return app().getTagMapByID(kFirstRaceMapId + index);
}

const KvStageDate* drawStage(const KvMapData& map, int tier) {
    std::vector<const KvStageDate*> stages;
    for (const KvStageDate& stage : map.stages) {
        if (stage.getStageDifficulty() == tier)
            stages.push_back(&stage);
    }
    // The test for an empty list also prevents a remainder by zero.
    return stages.empty() ? nullptr : stages[static_cast<std::size_t>(lrand48()) % stages.size()];
}

std::optional<KvMultiGameRoomInfo> roomOf(const GameList& game) {
    const KvMultiGameDetailInfo detail = GameApp::getGameDetailInfo(game.creater_info);
    KvMapData* map = app().getTagMapByID(game.scene_id);
    // Refuses a game whose map or stage the app lacks, or whose bet is not positive or too big for
    // a short. A bet of 40000 would otherwise turn into -25536 in the cast below.
    if (!map || !map->getTagStage(detail.stageId) || game.bet <= 0 || !std::in_range<short>(game.bet))
        return std::nullopt;

    return KvMultiGameRoomInfo{
        .gameId = game.game_id,
        .creatorName = game.creater_name,
        .creatorLevel = static_cast<short>(game.creater_level),
        .betTier = static_cast<short>(game.difficulty),
        .mapId = static_cast<short>(game.scene_id),
        .bet = static_cast<short>(game.bet),
        .riderId = detail.riderId,
        .stageId = detail.stageId,
        .motorId = detail.motorId,
    };
}

} // namespace cliffhop
