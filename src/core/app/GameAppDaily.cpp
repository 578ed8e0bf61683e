// What happens once a day: the reset, the draw of challenges, the sign-in, the seven-day gift and the cards.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/base/DateTime.h"
#include "core/dialogs/KvCommonDlgs.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

// Resets the daily counters and pays out what falls due once a day, with stored timestamps and day
// counts deciding what is due. getIsTimeChanged answers and stamps the day in one go, while
// initGameDatasByTime does the actual reset, including a fresh draw of challenges and the
// tournament state. The two are separate calls, so a caller that gets true has to follow up with
// the reset. The sign-in, gift and card checks each look at their own timestamps.
constexpr std::size_t kChallengesOnOffer = 3;
constexpr int kSignInCycle = 25;
constexpr int kGiftDays = 7;

/// A card that pays jewels once a day while it has days left.
struct Card {
    int jewels;
    const char* textKey;
    // Pointers to members let one loop serve both cards; the four in a row of kCards must belong
    // to the same card.
    int (GameStates::*daysLeft)() const;
    void (GameStates::*setDaysLeft)(int);
    Timestamp (GameStates::*lastPaid)() const;
    void (GameStates::*setLastPaid)(Timestamp);
};

constexpr Card kCards[] = {
    {150, "rs_weekcard_rewardinfo", &GameStates::getWeekCardDays, &GameStates::setWeekCardDays,
     &GameStates::getLastWeekCardTime, &GameStates::setLastWeekCardTime},
    {200, "rs_monthcard_rewardinfo", &GameStates::getMonthCardDays, &GameStates::setMonthCardDays,
     &GameStates::getLastMonthCardTime, &GameStates::setLastMonthCardTime},
};

bool isToday(Timestamp time) {
    return DateTime(time).isSameDate(DateTime());
}

void markUnfinished(auto& records) {
    for (auto& record : records)
        record.setIsFinished(-1);
}

} // namespace

bool GameApp::getIsTimeChanged() {
    if (happenedToday(states_->getDay(), states_->getLastResetTime()))
        return false;
    // One reading of the clock serves both values, so midnight cannot fall between them.
    const DateTime today;
    states_->setDay(today.day());
    states_->setLastResetTime(today.seconds());
    return true;
}

void GameApp::initGameDatasByTime() {
    states_->setisShowChallenge(true);
    states_->setisShowMission(true);

    for (KvDailyMissionInfo& mission : tables_->dailyMissions)
        mission.setCurSchedule(0);
    markUnfinished(tables_->dailyMissions);
    states_->setCurActived(0);
    markUnfinished(tables_->activenessAwards);

    states_->setCurChalegeCount(config_->challengeMax);
    states_->setCurRefreshCount(0);
    states_->setCurIntegral(0);
    markUnfinished(tables_->integralAwards);
    initCurMissionData();

    states_->setCurTournamentRejoin(0);
    resetTournamentStats();
}

void GameApp::initCurMissionData() {
    const auto& challenges = tables_->challenges;
    auto& drawn = tables_->currentChallenges;
    // Dropped together with the old draw, before the records of that draw are destroyed.
    states_->setActiveMission(nullptr);
    drawn.clear();

    const auto fits = [this](const KvMissionInfoData& challenge) { return isAddCurMissionData(challenge.id); };
    // Picks at random and retries until a challenge fits. The any_of test ends the loop when none
    // is left, so a table with two types yields two challenges; it also keeps an empty table away
    // from the modulo below.
    while (drawn.size() < kChallengesOnOffer && std::ranges::any_of(challenges, fits)) {
        const KvMissionInfoData& candidate = challenges[lrand48() % std::ssize(challenges)];
        if (fits(candidate))
            drawn.emplace_back(candidate.id);
    }
}

bool GameApp::isAddCurMissionData(int code) const {
    // An id without a record has no type to compare, so then only an equal code rules it out.
    const KvMissionInfoData* candidate = getMissionInfoByCode(code);
    return std::ranges::none_of(tables_->currentChallenges, [&](const KvCurMissionInfo& current) {
        const KvMissionInfoData* held = getMissionInfoByCode(current.code);
        return current.code == code || (candidate && held && held->type == candidate->type);
    });
}

void GameApp::resetTournamentStats() {
    states_->setCurTournamentIndex(0);
    states_->setCurTournamentState(TournamentState::Running);
    for (KvTournamentInfo& tournament : tables_->tournaments) {
        tournament.setCurSchedule(0);
        tournament.setCurState(0);
    }
}

void GameApp::resetSignInfo() {
    // At 24 sign-ins the cycle goes on; at 25 the count returns to 0 and the days are open again.
    if (states_->getSignCount() < kSignInCycle)
        return;
    states_->setSignCount(0);
    markUnfinished(tables_->signInDays);
}

bool GameApp::checkSignTime() const {
    return !happenedToday(states_->getSignDay(), states_->getLastSignTime());
}

bool GameApp::check7DaysGift() const {
    // Counts of 0 to 6 still leave a gift to collect; at 7 the series is over.
    return !isToday(states_->getLast7DaysTime()) && states_->getCur7Days() < kGiftDays;
}

void GameApp::checkDailyCardTime(KvCommonDlgs* dialog) {
    GameStates& player = *states_;
    for (const Card& card : kCards) {
        const int days = (player.*card.daysLeft)();
        const Timestamp lastPaid = (player.*card.lastPaid)();
        // Zero stands for never paid and is tested first, so a clock set to 1970 does not block
        // the first payment.
        if (days <= 0 || (lastPaid != 0 && isToday(lastPaid)))
            continue;
        // Days are used up by payment, not by the calendar: a week card with 5 days left and three
        // days missed pays 150 jewels once and keeps 4.
        player.addDiamond(card.jewels);
        (player.*card.setDaysLeft)(days - 1);
        (player.*card.setLastPaid)(DateTime().seconds());
        // The payment does not depend on a dialog; without one it is silent.
        if (dialog)
            dialog->showPopupInfoStr(tr(card.textKey, card.jewels, days - 1));
        player.FlushGameData();
    }
}

} // namespace cliffhop
