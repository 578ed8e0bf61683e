// How the daily missions and the active challenge advance.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>

namespace cliffhop {
namespace {

/// Whether one race is enough for the challenge.
bool isMetByRace(const KvMissionInfoData& mission, RaceReport report, int a, int b) {
    // `Results` decides the star challenge alone, with `a` as the stars. For the other reports `a`
    // counts front flips and `b` back flips, and flips count even if the race was not won.
    if (report == RaceReport::Results)
        return mission.is(ChallengeType::Stars, challenge::kStarsInOneRace) && a >= mission.target;
    if (mission.is(ChallengeType::Flips, challenge::kFrontFlips))
        return a >= mission.target;
    if (mission.is(ChallengeType::Flips, challenge::kBackFlips))
        return b >= mission.target;
    return report == RaceReport::Won && mission.is(ChallengeType::AllLives, challenge::kNoLifeLost) &&
           app().lifeCount >= config().getLifeMaxCount();
}

} // namespace

void GameStates::updaDailyMissionState(DailyTask task) {
    for (KvDailyMissionInfo& mission : tables().dailyMissions) {
        // Skipping finished missions makes sure that their activeness is granted once.
        if (mission.id != static_cast<int>(task) || mission.getIsFinished() >= 1)
            continue;
        // With a target of 3, a schedule of 2 becomes 3, which finishes the mission. The cap keeps
        // the equality test below reliable.
        mission.setCurSchedule(std::min(saturatingAdd(mission.getCurSchedule(), 1), mission.target));
        if (mission.getCurSchedule() == mission.target) {
            mission.setIsFinished(1);
            // Passes the new total, not the increment.
            setCurActived(saturatingAdd(activeness_, mission.activeness));
        }
    }
}

void GameStates::updateMissionState(ChallengeType type, int subType) {
    if (const KvMissionInfoData* mission = activeChallenge(); mission && mission->is(type, subType))
        advanceChallenge(*mission);
}

void GameStates::updateMissionState(RaceReport report, int mapId, int stageIndex, int a, int b) {
    const KvMissionInfoData* mission = activeChallenge();
    // Stage ids start at 1 and the reported index at 0, so index 4 matches stage id 5.
    if (!mission || app().getGameMode() != GameMode::Career || mission->mapId != mapId ||
        mission->stageId != stageIndex + 1)
        return;

    if (report == RaceReport::Won && mission->is(ChallengeType::Stars, challenge::kWinsWithStars)) {
        const KvStageDate* stage = app().currentStage();
        // The target serves twice here: as the stage level a win must reach, and in
        // advanceChallenge as the number of such wins.
        if (stage && stage->getStageLevel() >= mission->target)
            advanceChallenge(*mission);
    } else if (isMetByRace(*mission, report, a, b)) {
        finishChallenge(*mission);
    }
}

/// Null also while it waits to be collected: one challenge counts once for the daily missions.
const KvMissionInfoData* GameStates::activeChallenge() const {
    // Also null if the code of the active mission is not in the table, so callers need only this
    // one check.
    if (!activeMission_ || activeMission_->getCurState() == ChallengeState::Reached)
        return nullptr;
    return app().getMissionInfoByCode(activeMission_->code);
}

// Needs `activeMission_` to be set; both callers make sure of it by getting the challenge from
// activeChallenge.
void GameStates::advanceChallenge(const KvMissionInfoData& challenge) {
    activeMission_->setCurSchedule(saturatingAdd(activeMission_->getCurSchedule(), 1));
    if (activeMission_->getCurSchedule() >= challenge.target)
        finishChallenge(challenge);
}

void GameStates::finishChallenge(const KvMissionInfoData& challenge) {
    // A challenge met by a single race never went through advanceChallenge, so its progress is
    // filled here.
    activeMission_->setCurSchedule(challenge.target);
    // From here on activeChallenge returns null, so later reports cannot finish the same challenge
    // again.
    activeMission_->setCurState(ChallengeState::Reached);
    updaDailyMissionState(DailyTask::FinishChallenge);
}

} // namespace cliffhop
