// What a career race earns and where it leads, apart from the screen that shows it. Nothing here saves.
#pragma once

#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

struct KvStageDate;

/// What a win is worth. Finishing is one star; each of the two feats is another.
struct StageWin {
    float time = 0; ///< Seconds.
    bool rankTimeBeaten = false;
    bool noLifeLost = false;
    bool firstTime = false; ///< The stage had no best time yet.
    bool newRecord = false; ///< It had one, and this is better.
    int coins = 0;
    int experience = 0;

    int stars() const { return 1 + (rankTimeBeaten ? 1 : 0) + (noLifeLost ? 1 : 0); }
};

/// Changes nothing.
StageWin judgeWin(const KvStageDate& stage, float time, bool noLifeLost);
/// Marks the stage finished, keeps its best stars and time, and unlocks the next. The rewards are paid separately.
void recordWin(KvStageDate& stage, const StageWin& win);
void payStageCoins(int coins);

/// The first stage after this one, on its map or the next, that is open or free to open; null at the career's end.
KvStageDate* getNextStage(const KvStageDate& stage);
/// Opens the stage and its map.
void unlockStage(KvStageDate& stage);

/// Takes the gas for a race and gives the player all his lives.
void payForRace();

/// A challenger's lines, as the talk table numbers them.
inline constexpr int kLineBeforeRace = 0;
inline constexpr int kLineAfterWin = 1;
inline constexpr int kLineAfterLoss = 2;
/// Whether the current stage has a challenger who speaks. One who is silent before the race is silent after it too.
bool challengerTalks();

/// "1-0" for the first stage of the first map, as usage events name it.
std::string currentStageCode();
/// "35:04" for 35.04 s: the figures draw ':' as the decimal point.
std::string raceTimeText(float seconds);

} // namespace cliffhop
