/*
 * Plays the challenge panel by script and checks both what the screen shows and what the saved
 * state holds. The scenarios start from three known offers, so a button's number tells which
 * challenge it belongs to. Where an outcome has to last, the game is restarted and the panel
 * opened again, at once or a day later. Progress is fed straight into the state instead of being
 * ridden for.
 */
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "support/Scenario.h"

#include <algorithm>

namespace cliffhop {
namespace {

class Challenges : public support::Scenario {
protected:
    /// Opens the panel on an offer of: upgrading the speed, buying a gift bag and a front flip.
    void openPanel(int jewels = 0) {
        startAtMenu({}, [jewels] {
            states().setDiamond(jewels);
            tables().currentChallenges = {offer(ChallengeType::Upgrade, 1), offer(ChallengeType::SpendJewels, 4),
                                          offer(ChallengeType::Flips, 1)};
        });
        play("tap ms_btn_challenge\nwait 1");
    }

    void reopenAfterRestart(double secondsLater = 0) {
        restartAtMenu(secondsLater);
        play("tap ms_btn_challenge\nwait 1");
    }

    // Takes the first mission in the table that fits, so `type` and `subType` must match a row
    // that exists.
    static KvCurMissionInfo offer(ChallengeType type, int subType) {
        const auto fits = [&](const KvMissionInfoData& mission) { return mission.is(type, subType); };
        return KvCurMissionInfo(std::ranges::find_if(tables().challenges, fits)->id);
    }

    static std::vector<int> codesOnOffer() {
        std::vector<int> codes;
        for (const KvCurMissionInfo& challenge : tables().currentChallenges)
            codes.push_back(challenge.code);
        return codes;
    }
};

TEST_F(Challenges, OneIsAcceptedAtATimeAndCanBeGivenUp) {
    openPanel(100);
    play(R"(
        tap chl_btn_accept 2
        tap chl_btn_accept 1    # blocked
    )");
    // Script buttons count from 1 and the vector from 0, so accept button 2 is entry 1. Comparing
    // addresses also shows that the second tap did not replace the accepted challenge.
    EXPECT_EQ(states().getActiveMission(), &tables().currentChallenges[1]);

    reopenAfterRestart();
    EXPECT_EQ(count("chl_btn_go"), 1);
    EXPECT_FALSE(sees("chl_btn_refresh")) << "it would lie on the give-up button";
    play("tap chl_btn_giveup\nuntil chl_btn_refresh");
    EXPECT_EQ(count("chl_btn_accept"), 3);
    EXPECT_EQ(states().getActiveMission(), nullptr);
    // Giving up uses none of the day's five challenges and costs no jewels.
    EXPECT_EQ(states().getCurChalegeCount(), 5);
    EXPECT_EQ(states().getDiamond(), 100);
}

TEST_F(Challenges, RefreshingIsFreeOnceAndThenCostsJewels) {
    // 35 jewels pay for one refresh at 20: the free one leaves 35, the next leaves 15, and a third
    // is out of reach.
    openPanel(35);
    auto codes = codesOnOffer();
    play("until chl_refresh_tip_1\ntap chl_btn_refresh\nuntil chl_refresh_tip");
    EXPECT_NE(codesOnOffer(), codes);
    EXPECT_EQ(states().getDiamond(), 35);

    play("tap chl_btn_refresh");
    EXPECT_EQ(states().getDiamond(), 15);

    codes = codesOnOffer();
    // With 15 jewels the refresh only raises a question, and yes leads to the store. Leaving it
    // without buying must change neither the offers nor the purse, even after a restart.
    play(R"(
        tap chl_btn_refresh
        tap dialog_btn_yes
        tap st_btn_close
        tap chl_btn_close
    )");
    reopenAfterRestart();
    EXPECT_EQ(codesOnOffer(), codes);
    EXPECT_EQ(states().getDiamond(), 15);
    EXPECT_TRUE(sees("chl_refresh_tip"));
}

TEST_F(Challenges, AFinishedOneEarnsIntegralAndAnAwardUntilTheNextDay) {
    openPanel();
    const int coins = states().getMoney();
    play(R"(
        tap chl_btn_accept 3
        tap chl_btn_go
        until ms_mapbox_groupimg_1
    )");
    // The race is reported as lost, yet the challenge must still count as fulfilled.
    states().updateMissionState(RaceReport::Lost, 1, 3, 1, 0);

    reopenAfterRestart();
    EXPECT_FALSE(sees("chl_btn_giveup") || sees("chl_btn_refresh"));
    play(R"(
        tap chl_btn_get
        until "You earned 5 points!"
        tap chl_btn_get_inge
    )");

    reopenAfterRestart();
    EXPECT_EQ(states().getMoney(), coins + 1000);
    EXPECT_TRUE(sees("5 / 25") && sees("4 / 5"));
    EXPECT_EQ(count("chl_tag_finish"), 2);
    EXPECT_EQ(count("chl_btn_accept"), 2);
    EXPECT_FALSE(sees("chl_btn_get_inge") || sees("chl_integral_five"));

    reopenAfterRestart(24 * 3600);
    EXPECT_TRUE(sees("0 / 25") && sees("5 / 5") && sees("chl_integral_five"));
    EXPECT_EQ(count("chl_btn_accept"), 3);
}

TEST_F(Challenges, FiveADayReachTheTopAwardAndNoSixthIsOffered) {
    openPanel();
    for (int done = 0; done < 5; ++done) {
        // The cards left to accept go 3, 2, 1, 3, 2 as `done` runs from 0 to 4.
        EXPECT_EQ(count("chl_btn_accept"), 3 - done % 3) << "three are drawn anew after the third";
        play("tap chl_btn_accept 1");
        ASSERT_NE(states().getActiveMission(), nullptr);
        // Stands in for fulfilling the mission. The panel is closed and opened again before the
        // award is claimed.
        states().getActiveMission()->setCurState(ChallengeState::Reached);
        play(R"(
            tap chl_btn_close
            tap ms_btn_challenge
            tap chl_btn_get
        )");
    }
    // Five claims of 5 points make 25 and use up the day, so this tap must start nothing.
    play("tap chl_btn_accept");
    EXPECT_EQ(states().getActiveMission(), nullptr);
    EXPECT_TRUE(sees("25 / 25") && sees("0 / 5"));
    EXPECT_EQ(count("chl_btn_get_inge"), 4);
    EXPECT_FALSE(sees("chl_btn_refresh"));
}

// Back arrives while the panel is already leaving because of Go, and must not cancel the gift bag
// that Go promised.
TEST_F(Challenges, GoOpensTheGiftBagOnceThoughBackIsPressedMeanwhile) {
    openPanel();
    play(R"(
        tap chl_btn_accept 2
        tap chl_btn_go
        key back press
        gone chl_list_bg
        wait 0.5
    )");
    EXPECT_NE(app().getCurGiftBag(), nullptr);
}

} // namespace
} // namespace cliffhop
