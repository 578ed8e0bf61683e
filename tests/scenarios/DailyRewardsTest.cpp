// The sign-in and the daily missions.
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/MissionRecords.h"
#include "engine/widgets/Menu.h"
#include "support/Scenario.h"

namespace cliffhop {
namespace {

// In seconds, the unit that `restartAtMenu` takes.
constexpr double kDay = 24 * 3600;

class DailyRewards : public support::Scenario {
protected:
    // Static, so that the preparing lambdas, which capture nothing, can call it.
    static void report(DailyTask task, int times = 1) {
        for (int time = 0; time < times; ++time)
            states().updaDailyMissionState(task);
    }

    /// The cards of other pages are clipped away, so the stamps on screen are the calendar's and this page's.
    int stamps() const { return count("sign_siagntag"); }
};

// A signed day carries two stamps, one on the calendar and one on its page: 2 after the first day,
// 4 after the second. An hour's restart stays within the day, so it brings no new button.
TEST_F(DailyRewards, SignsInOnceADayOnTwoDays) {
    startAtMenu();
    const int coins = states().getMoney();
    play(R"(
        tap ms_btn_daily
        tap mission_btn_sign
        wait 2.5
    )");
    EXPECT_EQ(states().getMoney(), coins + 1000);
    EXPECT_EQ(states().getCurActived(), 10);
    EXPECT_EQ(stamps(), 2);
    EXPECT_FALSE(sees("mission_btn_sign"));
    play("gone sign_day_bg 1");

    restartAtMenu(3600);
    play("tap ms_btn_daily\nwait 1");
    EXPECT_EQ(stamps(), 2);
    EXPECT_FALSE(sees("mission_btn_sign"));

    restartAtMenu(kDay);
    play("tap ms_btn_daily\nwait 1");
    EXPECT_FALSE(sees("Day 2"));
    play("tap mission_btn_sign\nwait 0.5");
    EXPECT_EQ(stamps(), 4);
    EXPECT_EQ(states().getSignCount(), 2);
    // Still only the first day's 1000: the second day's reward is not paid in coins.
    EXPECT_EQ(states().getMoney(), coins + 1000);
}

// Starts with 24 days signed. The sign-in made here is the 25th and ends the round, so the next
// day opens on the first page with no stamps.
TEST_F(DailyRewards, TheSignInOpensOnTodaysPageAndBeginsAgainAfterTheLastDay) {
    startAtMenu({}, [] {
        states().setSignCount(24);
        for (int day = 1; day <= 24; ++day)
            app().getSignInfoByCode(day)->setIsFinished(1);
    });
    play("tap ms_btn_daily\nwait 1");
    EXPECT_EQ(count("sign_day_item"), 3);
    EXPECT_FALSE(sees("sign_next"));
    // All 24 stamps belong to the calendar, as no day on the page that opens is signed yet. One
    // page back, four signed days add theirs and make 28.
    EXPECT_EQ(stamps(), 24);

    play("tap sign_pre\nwait 0.5");
    EXPECT_EQ(stamps(), 28);
    // A drag of 80 stays on the page and one of 120 turns it. The sign button is on the page of
    // the current day alone, so its absence or presence tells which page shows.
    play("drag 300 200 300 280\nwait 0.5");
    EXPECT_FALSE(sees("mission_btn_sign")) << "less than a quarter of a page flips none";
    play("drag 300 200 300 320\ntap mission_btn_sign");

    restartAtMenu(kDay);
    play("tap ms_btn_daily\nwait 1");
    EXPECT_EQ(stamps(), 0);
    EXPECT_TRUE(sees("mission_btn_sign"));
    EXPECT_FALSE(sees("sign_pre"));
}

TEST_F(DailyRewards, AClosingPanelGrantsNothingToAFingerThatWasOnItsButton) {
    startAtMenu();
    play("tap ms_btn_daily\nwait 1");
    // What `find` returns is the picture inside the button, so its parent is the item that can be
    // activated. A `Ref` holds the item because it is used after the back key has begun to close
    // the panel.
    const Ref<MenuItem> sign(dynamic_cast<MenuItem*>(find("mission_btn_sign").node->parent()));
    play("key back press");
    sign->activate();
    play("gone sign_day_bg 1");
    EXPECT_EQ(states().getSignCount(), 0);
}

// Of the four chests three are within reach and one is not. Only one is opened, so its 2000 coins
// are the whole gain: pressing it again or pressing the distant one must pay nothing.
TEST_F(DailyRewards, MissionsOpenChestsThatAreCollectedOnceADay) {
    startAtMenu({}, [] {
        report(DailyTask::WinRace, 2);
        for (const DailyTask task : {DailyTask::SignIn, DailyTask::BackFlips, DailyTask::FrontFlips,
                                     DailyTask::StartUpgrade, DailyTask::FinishUpgrade, DailyTask::RaceChallenger})
            report(task);
        report(DailyTask::WatchRecordedRun);
    });
    const int coins = states().getMoney();
    play(R"(
        tap ms_btn_mission
        until "25 more to the next chest"
        wait 1
    )");
    // Two wins were reported where three are needed, so this mission stays open while its progress
    // shows.
    EXPECT_TRUE(sees("2 / 3"));
    EXPECT_EQ(count("misson_tag_finish"), 1);
    EXPECT_EQ(count("mission_btn_get_on"), 3);

    play(R"(
        tap mission_btn_get_on 3
        tap mission_btn_normal
        tap mission_btn_get     # the last, out of reach
    )");
    EXPECT_EQ(states().getMoney(), coins + 2000);

    restartAtMenu();
    play("tap ms_btn_mission\nwait 1");
    // A restart on the same day keeps the opened chest, the two waiting ones and the mission's
    // progress. A day later all four chests are out of reach again.
    EXPECT_EQ(states().getMoney(), coins + 2000);
    EXPECT_EQ(count("mission_btn_normal"), 1);
    EXPECT_EQ(count("mission_btn_get_on"), 2);
    EXPECT_TRUE(sees("2 / 3"));

    restartAtMenu(kDay);
    play("tap ms_btn_mission\nwait 1");
    EXPECT_EQ(count("mission_btn_get"), 4);
    EXPECT_EQ(count("mission_btn_qiangwang"), 4);
    EXPECT_TRUE(sees("0 / 3"));
}

TEST_F(DailyRewards, AMissionLeadsToTheGarageWithoutTheMenuAskingForItsEmptiedSheets) {
    startAtMenu();
    play(R"(
        tap ms_btn_mission
        wait 1
        drag 300 200 300 320
        wait 1
        tap mission_btn_qiangwang 1   # the first upgrade
        until rs_btn_close
    )");
    // The fixture fails for every picture that was asked for and not found.
}

// Compares with the count taken before, since other buttons of the menu may carry the same mark.
TEST_F(DailyRewards, TheMenuDropsItsMarkOnceTheChestIsCollected) {
    // 25 is enough for the first chest, so there is something to collect without doing a mission.
    startAtMenu({}, [] { states().setCurActived(25); });
    const int marks = count("ms_new_tip");
    play(R"(
        tap ms_btn_mission
        tap mission_btn_get_on
        tap mission_btn_close
        gone mission_item_bg
    )");
    EXPECT_EQ(count("ms_new_tip"), marks - 1);
}

// There are no expectations: a wrong destination shows when the next step waits for, or taps,
// something that is not there. Button numbers count what is on screen, so number 4 leads to the
// challenges on the first page but to multiplayer two pages on.
TEST_F(DailyRewards, GoLeadsToWhereTheMissionIsDone) {
    startAtMenu();
    play(R"(
        tap ms_btn_mission
        tap mission_btn_qiangwang 1
        gone mission_item_bg 0.1
        tap sign_btn_close

        tap ms_btn_mission
        tap mission_btn_qiangwang 4
        tap chl_btn_close

        tap ms_btn_mission
        tap mission_btn_qiangwang 2
        until ms_mapbox_groupimg_1
        wait 1
        key back press

        tap ms_btn_mission
        tap mission_next
        tap mission_next
        wait 0.5
        tap mission_btn_qiangwang 4
        until ms_multi_icon_join
    )");
}

} // namespace
} // namespace cliffhop
