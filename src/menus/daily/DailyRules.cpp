/*
 * Holds the rules behind the daily panels as free functions that work on the saved states and the
 * shared tables. Accepting, giving up and collecting a challenge each move all uncollected
 * challenges to a common state, so that no more than one is left accepted. They also set or clear
 * the active mission, which must agree with those states.
 */
#include "menus/daily/DailyRules.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/base/DateTime.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>

namespace cliffhop {
namespace {

/// A description spells out a target up to this ("a flip", "twice"), and takes a larger one as an argument.
constexpr int kLargestTargetInWords = 2;
/// Leads to the store as coin packs do, though no spending counts for it.
constexpr int kOtherStoreSpending = 5;

// Collected challenges are left alone, so no later change of the others can offer them again.
void setUncollectedTo(ChallengeState state) {
    for (KvCurMissionInfo& challenge : tables().currentChallenges) {
        if (challenge.getCurState() != ChallengeState::Collected)
            challenge.setCurState(state);
    }
}

ChallengeExit placeOfActivity(int subType) {
    switch (subType) {
    case challenge::kWinMultiplayer:
    case challenge::kPlayMultiplayer: return ChallengeExit::Multiplayer;
    case challenge::kWatchRecordedRun: return ChallengeExit::Maps;
    default: return ChallengeExit::None;
    }
}

ChallengeExit placeOfSpending(int subType) {
    // This value is tested as a plain number, ahead of the switch over the Spending cases.
    if (subType == kOtherStoreSpending)
        return ChallengeExit::Store;
    switch (static_cast<Spending>(subType)) {
    case Spending::FinishUpgrade:
    case Spending::MissingParts: return ChallengeExit::Garage;
    case Spending::CoinPack: return ChallengeExit::Store;
    case Spending::GiftBag: return ChallengeExit::GiftBag;
    default: return ChallengeExit::None;
    }
}

} // namespace

// The sign-in count picks the day: after 3 sign-ins only the day with id 4 can be due.
bool isDueToday(const KvDailySignInfo& day) {
    return day.getIsFinished() < 1 && app().checkSignTime() && day.id - 1 == states().getSignCount();
}

void signIn(KvDailySignInfo& day) {
    day.setIsFinished(1);
    states().setSignCount(states().getSignCount() + 1);
    // One DateTime serves both values, so the day and the seconds come from the same moment.
    const DateTime today;
    states().setSignDay(today.day());
    states().setLastSignTime(today.seconds());
    states().updaDailyMissionState(DailyTask::SignIn);
    states().addItemByCmd(day.award);
}

int activenessToNextAward(int activeness) {
    // upper_bound() needs ascending thresholds and finds the first one strictly above the value.
    // With thresholds of 20 and 50, an activeness of 20 gives 30, and 50 gives 0 because none is
    // left.
    const auto next = std::ranges::upper_bound(kActivenessThresholds, activeness);
    return next == kActivenessThresholds.end() ? 0 : *next - activeness;
}

bool isCollected(const ThresholdAward& award) {
    // Only a negative value means uncollected. A 0 already counts as collected here, unlike in
    // isDueToday().
    return award.getIsFinished() >= 0;
}

void collectAward(ThresholdAward& award) {
    award.setIsFinished(1);
    states().addItemByCmd(award.award);
}

ChallengeExit placeOfChallenge(const KvMissionInfoData& mission) {
    switch (static_cast<ChallengeType>(mission.type)) {
    case ChallengeType::Stars:
    case ChallengeType::Flips:
    case ChallengeType::AllLives: return ChallengeExit::Maps;
    case ChallengeType::Activity: return placeOfActivity(mission.subType);
    case ChallengeType::Upgrade: return ChallengeExit::Garage;
    case ChallengeType::SpendJewels: return placeOfSpending(mission.subType);
    }
    return ChallengeExit::None;
}

// The arguments passed must fit the text behind the key. For flips, a target of 3 passes 3, the
// map and the stage, while a target of 2 falls through and passes only the map and the stage.
std::string describeChallenge(const KvMissionInfoData& mission) {
    const std::string& key = mission.description;
    const bool takesTarget = mission.target > kLargestTargetInWords;
    switch (static_cast<ChallengeType>(mission.type)) {
    case ChallengeType::Flips:
        if (takesTarget)
            return tr(key, mission.target, mission.mapId, mission.stageId);
        [[fallthrough]];
    case ChallengeType::Stars:
    case ChallengeType::AllLives: return tr(key, mission.mapId, mission.stageId);
    case ChallengeType::Activity:
    case ChallengeType::Upgrade:
        if (takesTarget)
            return tr(key, mission.target);
        break;
    case ChallengeType::SpendJewels: break;
    }
    return tr(key);
}

bool judgeIsAcceptMission() {
    return std::ranges::any_of(tables().currentChallenges, [](const KvCurMissionInfo& challenge) {
        return challenge.getCurState() == ChallengeState::Accepted;
    });
}

bool judgeIsRefresh() {
    return std::ranges::all_of(tables().currentChallenges, [](const KvCurMissionInfo& challenge) {
        // This goes by the order of the enum, so a new state's place in ChallengeState decides
        // whether it counts here. An empty list gives true.
        return challenge.getCurState() > ChallengeState::Accepted;
    });
}

bool isRefreshFree() {
    return states().getCurRefreshCount() <= 0;
}

bool refreshChallenges() {
    if (!isRefreshFree()) {
        // Too few jewels end the call before anything has changed.
        if (states().getDiamond() < kRefreshJewels)
            return false;
        states().deleteDiamond(kRefreshJewels, Spending::Other);
    }
    // The first refresh raises the count from 0 to 1, and later ones cost jewels. Saturating keeps
    // the count from wrapping to a negative number, which isRefreshFree() would take as free.
    states().setCurRefreshCount(saturatingAdd(states().getCurRefreshCount(), 1));
    app().initCurMissionData();
    return true;
}

void acceptChallenge(KvCurMissionInfo& challenge) {
    // This blocks the chosen challenge too, so its own state must be set afterwards.
    setUncollectedTo(ChallengeState::Blocked);
    challenge.setCurState(ChallengeState::Accepted);
    states().setActiveMission(&challenge);
}

void giveUpChallenge() {
    setUncollectedTo(ChallengeState::Offered);
    states().setActiveMission(nullptr);
}

int collectChallenge(KvCurMissionInfo& challenge) {
    const KvMissionInfoData* mission = app().getMissionInfoByCode(challenge.code);
    // A challenge without a record brings 0 points but is still collected and counted.
    const int integral = mission ? mission->integral : 0;
    states().setCurChalegeCount(states().getCurChalegeCount() - 1);
    states().setCurIntegral(saturatingAdd(states().getCurIntegral(), integral));

    // It must be marked before the others are offered again, or it would be offered with them.
    challenge.setCurState(ChallengeState::Collected);
    states().setActiveMission(nullptr);
    setUncollectedTo(ChallengeState::Offered);
    // When this was the last one open, a new set is drawn. The active mission has been cleared by
    // then, and the points to return are in a local variable, so neither depends on the old list.
    if (judgeIsRefresh())
        app().initCurMissionData();
    return integral;
}

} // namespace cliffhop
