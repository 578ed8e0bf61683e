/*
 * Works out what a finished race is worth, writes the result into the stage tables and finds the
 * stage that opens next. judgeWin() only reads the stage and must come before recordWin(), which
 * overwrites the best time that the verdict depends on. recordWin() then goes through
 * getNextStage() and unlockStage(). Coins are paid by payStageCoins(), apart from both.
 */
#include "race/results/StageRules.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>

namespace cliffhop {
namespace {

// Whole-number arithmetic that rounds down: 55 gives 27 for one star, 44 for two and 55 for three.
// The product comes before the division, as 4 / 5 alone would be 0.
int experienceFor(int fullExperience, int stars) {
    switch (stars) {
    case 1: return fullExperience / 2;
    case 2: return fullExperience * 4 / 5;
    default: return fullExperience;
    }
}

// A locked stage counts as well when unlocking it costs nothing.
bool isWithinReach(const KvStageDate& stage) {
    return !stage.isLocked() || stage.getUnlockCost() < 1;
}

} // namespace

// Equalling the rank time earns its star, but equalling the best time is no record. A best time of
// 0 or less means there is none yet.
StageWin judgeWin(const KvStageDate& stage, float time, bool noLifeLost) {
    StageWin win{.time = time, .rankTimeBeaten = time <= stage.getRankTime(), .noLifeLost = noLifeLost};
    win.firstTime = stage.getBestTime() <= 0;
    win.newRecord = !win.firstTime && time < stage.getBestTime();
    win.coins = stage.getMoney();
    win.experience = experienceFor(stage.getExp(), win.stars());
    return win;
}

void recordWin(KvStageDate& stage, const StageWin& win) {
    // A poorer win never lowers the stars already earned.
    stage.setStageLevel(std::max(stage.getStageLevel(), static_cast<short>(win.stars())));
    stage.setStageState(1);
    if (win.firstTime || win.newRecord)
        stage.setBestTime(win.time);
    if (KvStageDate* next = getNextStage(stage))
        unlockStage(*next);
}

void payStageCoins(int coins) {
    states().addMoney(coins);
    states().setSumGetCoinsByStage(saturatingAdd(states().getSumGetCoinsByStage(), coins));
}

KvStageDate* getNextStage(const KvStageDate& stage) {
    // Passes over locked stages that cost something, so the result needn't be the direct
    // neighbour.
    for (KvStageDate* next = app().getNextStage(&stage); next; next = app().getNextStage(next)) {
        if (isWithinReach(*next))
            return next;
    }
    KvMapData* nextMap = app().getNextMap(stage.getMapInfo());
    if (!nextMap)
        return nullptr;
    const auto first = std::ranges::find_if(nextMap->stages, isWithinReach);
    return first == nextMap->stages.end() ? nullptr : &*first;
}

void unlockStage(KvStageDate& stage) {
    // Only a locked stage is set to 0; a finished one keeps its 1.
    if (stage.isLocked())
        stage.setStageState(0);
    if (KvMapData* map = stage.getMapInfo(); map->getMapState() < 0)
        map->setMapState(0);
}

void payForRace() {
    app().setGas(states().getCurGas() - config().getGasCost());
    app().lifeCount = config().getLifeMaxCount();
}

bool challengerTalks() {
    const KvBossTalking* talk = app().getBossTakingInfoById(app().getCurMapID(), app().getCurStageID());
    return talk && app().getTalkingInfoByType(talk, kLineBeforeRace);
}

std::string currentStageCode() {
    return formatText("%d-%d", app().getCurMapID(), app().getCurStageID());
}

std::string raceTimeText(float seconds) {
    // Hundredths are cut off, not rounded, and seconds don't turn into minutes: 75.5 gives
    // "75:50".
    const int whole = static_cast<int>(seconds);
    return formatText("%d:%02d", whole, static_cast<int>((seconds - static_cast<float>(whole)) * 100));
}

} // namespace cliffhop
