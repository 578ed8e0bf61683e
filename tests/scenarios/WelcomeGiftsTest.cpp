/*
 * Restarts the game with a moved clock to check when the daily gifts and the December gift appear
 * and what they pay. Tests note the balance first and compare differences, so the starting purse
 * does not matter. The daily series counts gifts taken, not calendar days, and the December gift
 * waits behind it.
 */
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "menus/home/HomeRules.h"
#include "support/Scenario.h"

namespace cliffhop {
namespace {

constexpr double kDay = 24 * 3600;

class WelcomeGifts : public support::Scenario {
protected:
    /// To the main menu, with nothing but the gifts in the way.
    void enterMenu() {
        // Teaching and the sign-in screen would cover the gifts, so both are switched off after
        // every restart.
        states().setIsShowTeach(false);
        config().setIsShowSign(false);
        play("until ms_top_bar\nwait 0.5");
    }
    void comeBack(double secondsLater) {
        restart(secondsLater);
        enterMenu();
    }
};

TEST_F(WelcomeGifts, OneComesEachDayForSevenDays) {
    start({.date = "2026-03-28T09:00:00"});
    const int jewels = states().getDiamond();
    const auto owned = [](int code) { return states().getItemCountByCode(code); };
    const int gears = owned(10);
    enterMenu();
    play("tap dialog_btn_blank");
    EXPECT_EQ(states().getDiamond(), jewels + 50);
    comeBack(3600);
    EXPECT_FALSE(sees("7day_title"));

    comeBack(kDay);
    play("tap dialog_btn_close"); // Closing takes the gift too,
    EXPECT_EQ(owned(10), gears + 20);
    // Skipping days costs nothing: the third gift is still waiting.
    comeBack(3 * kDay);
    play("key back press\nkey back press\ntap rs_btn_done"); // and so does the back key, once.
    play("tap rider_small_1\nuntil rider_face_1 1");

    // Gifts four to seven; the script checks each picture before taking it.
    for (const char* picture : {"7day_zs", "7day_zc", "7day_zs", "7day_star"}) {
        comeBack(kDay);
        play(formatText("until %s 0\ntap dialog_btn_blank", picture));
    }
    play("tap rs_btn_done");

    comeBack(kDay);
    EXPECT_FALSE(sees("7day_title"));
    EXPECT_EQ(states().getDiamond(), jewels + 250);
    EXPECT_EQ(owned(15) + owned(16) + owned(17), 15);
    EXPECT_FALSE(app().getTagMotorModelByID(2)->isLocked());
}

TEST_F(WelcomeGifts, ARiderWhoIsOwnedStillUsesUpTheDay) {
    start();
    // Two gifts are taken, so the rider is next. Owning it skips the rider screen but still moves
    // the count to 3.
    states().setCur7Days(2);
    app().getTagRiderModelByID(1)->setIsUnlocked(1);
    enterMenu();
    play("tap dialog_btn_blank\nwait 1");
    EXPECT_FALSE(sees("rs_btn_done"));
    EXPECT_EQ(states().getCur7Days(), 3);
}

TEST_F(WelcomeGifts, DecembersWaitsForTheDailyOneAndComesOnceAYear) {
    start({.date = "2014-12-01T09:00:00"});
    enterMenu();
    play("tap dialog_btn_blank");
    // Ends the daily series, which would otherwise come first.
    states().setCur7Days(7);
    const int jewels = states().getDiamond();

    comeBack(60);
    play("tap active_btn_get");
    EXPECT_EQ(states().getDiamond(), jewels + 200);
    for (const double wait : {kDay, 40 * kDay}) {
        comeBack(wait);
        EXPECT_FALSE(sees("active_bg"));
    }

    // The waits lead from 2 December 2014 to 11 January and then 7 December 2015.
    comeBack(330 * kDay);
    play("tap active_close");
    EXPECT_EQ(states().getDiamond(), jewels + 400);
}

TEST_F(WelcomeGifts, TheSeasonsEndOn29December2015) {
    start();
    const auto isOffered = [](int year, int month, int day) {
        // Months count from 0 and years from 1900, and noon keeps the hour away from midnight.
        return isEventSeason(
            DateTime(std::tm{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900}));
    };
    EXPECT_TRUE(isOffered(2014, 12, 31) && isOffered(2015, 12, 29));
    EXPECT_FALSE(isOffered(2015, 11, 30) || isOffered(2015, 12, 30) || isOffered(2016, 12, 1));
}

} // namespace
} // namespace cliffhop
