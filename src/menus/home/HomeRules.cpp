/*
 * Answers the main menu's questions from the saved states and the tables, and makes the few
 * changes that go with them. Only buyStage() saves what it changed; after unlockEarnedStages() or
 * unlockRole() the saving is left to the caller. The functions that begin with "has" or "is"
 * change nothing and can be asked at any time.
 */
#include "menus/home/HomeRules.h"

#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>

namespace cliffhop {
namespace {

template <class Record>
bool unlock(Record* record) {
    if (!record || !record->isLocked())
        return false;
    record->setIsUnlocked(1);
    return true;
}

std::string outcomeText(const KvMultiGameRecord& game) {
    // Widened before doubling, so that a large bet cannot overflow an int. A win and a loss name
    // the pot, twice the bet; a draw names the bet alone.
    const std::int64_t pot = std::int64_t{game.bet} * 2;
    switch (game.result) {
    case GameOutcome::Victory: return tr("ms_txt_msg_wingame", game.opponentName, pot);
    case GameOutcome::Defeat: return tr("ms_txt_msg_losegame", game.opponentName, pot);
    default: return tr("ms_txt_msg_draw", game.opponentName, game.bet);
    }
}

} // namespace

bool isForSale(const KvStageDate& stage) {
    return stage.isLocked() && stage.getUnlockCost() > 0;
}

void unlockEarnedStages(KvMapData& map) {
    // Starts at 1 because each stage is judged by the one before it; the first stage is never
    // opened here. A stage with a price stays locked even behind a finished one, until buyStage().
    for (std::size_t index = 1; index < map.stages.size(); ++index) {
        KvStageDate& stage = map.stages[index];
        if (stage.isLocked() && !isForSale(stage) && map.stages[index - 1].isFinished())
            stage.setStageState(0);
    }
}

bool buyStage(KvStageDate& stage) {
    // Whether the stage is locked or has a price is not checked here, so the caller must have
    // asked isForSale(). Jewels equal to the cost are enough.
    const int cost = stage.getUnlockCost();
    if (states().getDiamond() < cost)
        return false;
    spendJewels(cost, Spending::Other, "unlock_stage",
                formatText("%d-%d", stage.getMapInfo()->getMapID(), stage.getStageID()));
    stage.setStageState(0);
    // Saved last, when both the payment and the open stage are in place.
    states().FlushGameData();
    return true;
}

Gift sevenDayGift(int giftsGiven) {
    // An item command is a list of "code,count" pairs parted by "|". The first gift, and any after
    // the seventh, comes from the default.
    switch (giftsGiven) {
    case 1: return {.items = "10,20|11,20"};
    case 2: return {.role = Role{Unlocked::Rider, 1}};
    case 3:
    case 5: return {.items = "1,100"};
    case 4: return {.items = "15,5|16,5|17,5"};
    case 6: return {.role = Role{Unlocked::Motorbike, 2}};
    default: return {.items = "1,50"};
    }
}

bool unlockRole(Role role) {
    return role.kind == Unlocked::Rider ? unlock(app().getTagRiderModelByID(role.id))
                                        : unlock(app().getTagMotorModelByID(role.id));
}

bool isEventSeason(const DateTime& date) {
    constexpr int kLastYear = 2015;
    constexpr int kLastDay = 29;
    // Before kLastYear the whole of December counts, in kLastYear only the days up to kLastDay,
    // and in later years none.
    return date.month() == 12 && (date.year() < kLastYear || (date.year() == kLastYear && date.day() <= kLastDay));
}

bool hasChallengeToCollect() {
    return std::ranges::any_of(tables().currentChallenges, [](const KvCurMissionInfo& challenge) {
        return challenge.getCurState() == ChallengeState::Reached;
    });
}

bool hasActivenessAwardToCollect() {
    // The highest threshold reached decides alone. At 80 that is 75: once its award is collected
    // the answer is false, whatever the state of those for 50 and 25. A threshold without an award
    // is passed over.
    for (const int threshold : {100, 75, 50, 25}) {
        const ThresholdAward* award = app().getDailyMissionAwByAc(threshold);
        if (award && states().getCurActived() >= threshold)
            return award->getIsFinished() <= 0;
    }
    return false;
}

std::string settledGamesText(std::span<const Ref<KvMultiGameRecord>> games) {
    constexpr int kMostLines = 3;
    std::string text;
    int lines = 0;
    for (const auto& game : games) {
        if (!game->settled)
            continue;
        text += formatText("[%d-%d-%d]%s\n", game->year, game->month, game->day, outcomeText(*game));
        // The dots follow the third line even when no fourth game exists.
        if (++lines == kMostLines)
            return text + "...";
    }
    return text;
}

} // namespace cliffhop
