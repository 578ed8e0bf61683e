/*
 * Checks what the game counts, resets and pays by the day: daily missions, challenges, sign-in,
 * the seven-day gift and the jewel cards. Tests report races and tasks through the player's state,
 * move the host's clock, and restart the game where a new date takes effect on a start. The
 * expected numbers follow from the fixture's small tables, such as a daily mission with a target
 * of 3 that is worth 25 points.
 */
#include "core/SmallGame.h"
#include "core/dialogs/KvCommonDlgs.h"

#include <set>

namespace cliffhop {
namespace {

using Daily = support::SmallGame;

constexpr double kDay = 24 * 60 * 60;

TEST_F(Daily, AMissionAddsItsActivenessOnceAndUpToAHundred) {
    // The target is 3, so the fourth win must change neither the schedule nor the 25 points.
    for (int win = 0; win < 4; ++win)
        states().updaDailyMissionState(DailyTask::WinRace);
    EXPECT_EQ(tables().dailyMissions[0].getCurSchedule(), 3);
    EXPECT_EQ(tables().dailyMissions[0].getIsFinished(), 1);
    EXPECT_EQ(states().getCurActived(), 25);

    states().setCurActived(95);
    // Five finished challenges are worth 10 points; 95 + 10 is held at 100.
    for (int challenge = 0; challenge < 5; ++challenge)
        states().updaDailyMissionState(DailyTask::FinishChallenge);
    EXPECT_EQ(states().getCurActived(), 100);
}

TEST_F(Daily, ARaceFinishesTheActiveChallenge) {
    // For a won or lost race, a is the number of front flips and b that of back flips; for
    // Results, a is the stars. The last three members default to values that let a challenge
    // finish, so a row names them only to break one of these conditions.
    const struct {
        Challenge challenge;
        RaceReport report;
        int a, b;
        bool finishes;
        int lives = 3;
        int stage = 1;
        GameMode mode = GameMode::Career;
    } cases[] = {
        {kFrontFlips, RaceReport::Won, 3, 0, true},
        {kFrontFlips, RaceReport::Lost, 3, 0, true},
        {kFrontFlips, RaceReport::Won, 2, 9, false},
        {kFrontFlips, RaceReport::Results, 3, 0, false},
        {kFrontFlips, RaceReport::Won, 3, 0, false, 3, 2},
        {kFrontFlips, RaceReport::Won, 3, 0, false, 3, 1, GameMode::MultiJoin},
        {kBackFlips, RaceReport::Lost, 0, 3, true},
        {kAllLives, RaceReport::Won, 0, 0, true},
        {kAllLives, RaceReport::Won, 0, 0, false, 2},
        {kAllLives, RaceReport::Lost, 0, 0, false},
        {kStarsInOneRace, RaceReport::Results, 3, 0, true},
        {kStarsInOneRace, RaceReport::Results, 2, 0, false},
        {kStarsInOneRace, RaceReport::Won, 3, 0, false},
    };
    for (const auto& c : cases) {
        const KvCurMissionInfo& mission = accept(c.challenge);
        app().lifeCount = c.lives;
        app().setGameMode(c.mode);
        states().updateMissionState(c.report, 1, c.stage, c.a, c.b);
        // c refers into the array itself, so the difference of the addresses is the row's index.
        EXPECT_EQ(mission.getCurState() == ChallengeState::Reached, c.finishes) << "case " << &c - cases;
    }
}

TEST_F(Daily, ACountingChallengeIsFinishedOnce) {
    const KvCurMissionInfo& mission = accept(kWinsWithStars);
    app().setCurMapID(1);
    app().setCurStageID(1);
    // A win with one star doesn't count; with two or three it does, up to the target of 2, where
    // the last win changes nothing.
    for (const auto& [stars, progress] : {std::pair{1, 0}, {2, 1}, {3, 2}, {3, 2}}) {
        app().currentStage()->setStageLevel(static_cast<short>(stars));
        states().updateMissionState(RaceReport::Won, 1, 1, 0, 0);
        EXPECT_EQ(mission.getCurSchedule(), progress);
    }
    // Finishing the challenge moved daily mission 10 by one, and the further win didn't move it
    // again.
    EXPECT_EQ(app().getDailyMissionInfoByCode(10)->getCurSchedule(), 1);
}

TEST_F(Daily, ADrawOffersDifferentTypesAndEndsTheActiveChallenge) {
    // Draws are random, so many are made. The table has four types, and the three offered must
    // differ each time.
    for (int draw = 0; draw < 50; ++draw) {
        accept(kAllLives);
        app().initCurMissionData();
        std::set<int> types;
        for (const KvCurMissionInfo& mission : tables().currentChallenges)
            types.insert(app().getMissionInfoByCode(mission.code)->type);
        ASSERT_EQ(types.size(), 3u);
        ASSERT_EQ(states().getActiveMission(), nullptr);
    }
    tables().challenges.resize(4); // Two types.
    app().initCurMissionData();
    EXPECT_EQ(tables().currentChallenges.size(), 2u);
}

TEST_F(Daily, TheResetComesWithAStartOnAnotherDate) {
    const auto progress = [] {
        return std::vector<int>{states().getCurActived(),
                                states().getCurIntegral(),
                                states().getCurChalegeCount(),
                                states().getCurRefreshCount(),
                                states().getCurTournamentIndex(),
                                states().getCurTournamentRejoin(),
                                states().getActiveMission() != nullptr,
                                tables().dailyMissions[0].getCurSchedule(),
                                tables().dailyMissions[0].getIsFinished(),
                                tables().activenessAwards[0].getIsFinished(),
                                tables().integralAwards[0].getIsFinished(),
                                tables().tournaments[0].getCurSchedule()};
    };
    const auto fresh = progress();
    for (int win = 0; win < 3; ++win)
        states().updaDailyMissionState(DailyTask::WinRace);
    states().setCurIntegral(8);
    states().setCurChalegeCount(1);
    states().setCurRefreshCount(2);
    states().setCurTournamentIndex(3);
    states().setCurTournamentRejoin(1);
    accept(kAllLives);
    tables().activenessAwards[0].setIsFinished(1);
    tables().integralAwards[0].setIsFinished(1);
    tables().tournaments[0].setCurSchedule(2);
    const auto played = progress();

    host_.setDate("2026-01-15T23:59:59");
    restartGame();
    EXPECT_EQ(progress(), played);
    // The same day of the month as before, one month on: comparing only the day number would miss
    // the change.
    host_.setDate("2026-02-15T08:00:00");
    restartGame();
    EXPECT_EQ(progress(), fresh);
}

TEST_F(Daily, TheSignInCycleBeginsAgainAfter25Days) {
    states().setSignDay(15);
    EXPECT_FALSE(app().checkSignTime());
    host_.skipSeconds(kDay);
    EXPECT_TRUE(app().checkSignTime());

    tables().signInDays[0].setIsFinished(1);
    // A count of 24 survives the restart and keeps the mark set above; 25 goes back to 0 and turns
    // the mark to -1.
    for (const auto& [days, daysAfter, finished] : {std::tuple{24, 24, 1}, {25, 0, -1}}) {
        states().setSignCount(days);
        restartGame();
        EXPECT_EQ(states().getSignCount(), daysAfter);
        EXPECT_EQ(tables().signInDays[0].getIsFinished(), finished);
    }
}

TEST_F(Daily, TheSevenDayGiftComparesWholeDates) {
    states().setLast7DaysTime(wallClockSeconds());
    EXPECT_FALSE(app().check7DaysGift());
    host_.setDate("2026-02-15T12:00:00");
    EXPECT_TRUE(app().check7DaysGift());
    // Once this count stands at 7, even a new date brings no gift.
    states().setCur7Days(7);
    EXPECT_FALSE(app().check7DaysGift());
}

TEST_F(Daily, CardsPayOneDayAtATimeAndSave) {
    writeStrings("Rc.plist", "rs_weekcard_rewardinfo", "+%d jewels, %d days left");
    restartGame();
    KvCommonDlgs& dialog = *director().runningScene()->add(KvCommonDlgs::create());
    std::vector<std::string> announced;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (node.caption().starts_with('+'))
            announced.emplace_back(node.caption());
        for (const auto& child : node.children())
            collect(*child);
    };

    states().setWeekCardDays(1);
    states().setMonthCardDays(3);
    // The first check pays 150 for the week card's last day and 200 for the month card, 350 in
    // all; a second on the same day pays nothing. Five days later only the month card is left and
    // pays 200 once, so its days go 3, 2, 1 instead of dropping by five.
    for (const auto& [daysLater, jewels] : {std::pair{0, 350}, {0, 350}, {5, 550}}) {
        host_.skipSeconds(daysLater * kDay);
        app().checkDailyCardTime(&dialog);
        EXPECT_EQ(states().getDiamond(), jewels);
        if (announced.empty())
            collect(*director().runningScene());
    }
    EXPECT_THAT(announced, testing::ElementsAre("+150 jewels, 0 days left"));
    // The game ends without its usual save, so the amounts below survive only if the card check
    // saved by itself.
    killGame();
    ASSERT_EQ(launch(), std::nullopt);
    EXPECT_EQ(states().getDiamond(), 550);
    EXPECT_EQ(states().getMonthCardDays(), 1);
}

} // namespace
} // namespace cliffhop
