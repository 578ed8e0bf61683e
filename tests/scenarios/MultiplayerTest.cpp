// Challenges from beginning to end, between two players and the real server.
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "support/ScenarioOnline.h"

#include <gmock/gmock.h>

namespace {

using namespace cliffhop;
using support::kDownloadPath;
using support::kServicePath;
using support::kUploadPath;
using Fault = support::OnlineScenario::Fault;

constexpr int kPurse = 5000;
// The stake of a challenge created without touching the slider, the lowest of the easiest tier.
constexpr int kBet = 300;
constexpr int kGasToJoin = 5;

// Three crashes use up the lives, and the last tap declines to buy another.
constexpr const char* kGiveUp = "ride crash\nride crash\nride crash\ntap dialog_btn_no";

void fillPurse() {
    states().setMoney(kPurse);
}

class Multiplayer : public support::OnlineScenario {
protected:
    /// From the main menu. `door` is "create", "join" or "message".
    void enter(const std::string& door) {
        play("wait 1");
        // After a race or a replay the menu may already show the multiplayer page, where the
        // button to it need not be tapped. The wait before lets the page arrive, or this test
        // would come too early.
        if (!sees("ms_multi_icon_" + door))
            play("tap ms_btn_multiplayer");
        play("tap ms_multi_icon_" + door + "\nuntil mg_top_bg\nwait 1");
    }

    // The creator rides first and the challenge is complete once the run has been sent, which the
    // success dialog confirms.
    void create(const std::string& ride) {
        enter("create");
        play("tap mg_btn_creategame");
        play(ride);
        play("until mplay_create_success");
        backToMenu();
    }

    void backToMenu() { play("tap dialog_btn_ok\nuntil ms_multi_icon_join"); }

    /// Ann leaves a challenge, and Bob stands before it in the lobby.
    void bobFindsAChallenge(const std::string& annsRide = "ride well") {
        // Ann's run has to be on the server before Bob enters, because the lobby loads its list on
        // the way in.
        playAs("Ann", fillPurse);
        create(annsRide);
        playAs("Bob", fillPurse);
        enter("join");
    }

    void dismiss(std::string_view textKey) {
        // The limit is generous because some faults show up only after a request has been given
        // time to fail.
        playUntil([&] { return sees(tr(textKey)); }, 45);
        play("tap dialog_btn_ok\ngone dialog_btn_ok");
    }

    /// Watches the latest settled game, of which only `rider`'s run was stored.
    void watchAlone(const std::string& rider, const std::string& missing) {
        enter("message");
        play("tap mg_btn_replayrace\ngone mg_top_bg\nuntil play_film_frame\nwait 1");
        EXPECT_TRUE(sees(rider));
        EXPECT_FALSE(sees(missing));
        play("until rp_btn_backtohome 200\ntap rp_btn_backtohome\nuntil ms_multi_icon_join");
    }

    void replayAndDelete(const std::string& opponent) {
        enter("message");
        play("tap mg_btn_replayrace");
        // Both names must be on screen together, which shows that both runs were downloaded.
        playUntil([&] { return sees(opponent) && sees(tr("mg_txt_youname")); });
        play("until rp_btn_backtohome 200\ntap rp_btn_backtohome\nuntil ms_multi_icon_join");

        enter("message");
        // Declining first has to leave the row in place, or the second tap on the remove button
        // would find nothing.
        play("tap mg_btn_removemsg\ntap dialog_btn_no\ntap mg_btn_removemsg\ntap dialog_btn_yes\ngone mg_list_rowbg_0");
        app().setIsSystemDown(true); // The deletion is saved already.
        restartAtMenu();
        EXPECT_TRUE(states().netGameRecords().empty());
    }
};

struct Duel {
    // Also becomes the name of the test, so it may hold only letters and digits.
    const char* name;
    const char* annsRide;
    const char* bobsRide;
    // The verdicts are names of pictures: Bob sees his in the dialog after the race, Ann hers in
    // the message list.
    const char* bobsVerdict;
    const char* annsVerdict;
    // Ann's net change, stake included. Bob's is the same with the opposite sign.
    int annsGain;
};

class MultiplayerDuel : public Multiplayer, public testing::WithParamInterface<Duel> {};

TEST_P(MultiplayerDuel, EndsWithBothPursesRightAndCanBeWatchedAgain) {
    const Duel& duel = GetParam();
    bobFindsAChallenge(duel.annsRide);
    // Read before the tap, because joining takes the gas at once.
    const int gas = states().getCurGas();
    play("tap mg_btn_challenge\ngone mg_top_bg");
    EXPECT_EQ(states().getMoney(), kPurse - kBet);
    EXPECT_EQ(states().getCurGas(), gas - kGasToJoin);

    play(duel.bobsRide);
    play(std::string("until ") + duel.bobsVerdict);
    app().setIsSystemDown(true); // What the dialog announces is saved already.
    restartAtMenu();
    // When Ann wins, Bob keeps 5000 - 300 = 4700; when he wins, he has 5000 - 300 + 600 = 5300.
    EXPECT_EQ(states().getMoney(), kPurse - duel.annsGain);
    replayAndDelete("Ann");

    playAs("Ann");
    play("until \"Bob\"\ntap ms_btn_viewrpt");
    play(std::string("until ") + duel.annsVerdict);
    EXPECT_EQ(states().getMoney(), kPurse + duel.annsGain);
    play("key back press\nuntil ms_top_bar");
    replayAndDelete("Bob");
    // Watching, deleting and restarting must not pay the result a second time.
    EXPECT_EQ(states().getMoney(), kPurse + duel.annsGain);
}

// Equal rides give equal times and so a draw. Two runs that were both given up also count as a
// draw, and each stake goes back.
const Duel kDuels[] = {
    {"CreatorWins", "ride well", "ride slowly", "mplay_result_lose", "mg_txt_race_victory", kBet},
    {"JoinerWins", "ride slowly", "ride well", "mplay_result_win", "mg_txt_race_failed", -kBet},
    {"SameTime", "ride well", "ride well", "mplay_result_draw", "mg_txt_race_draw", 0},
    {"JoinerGivesUp", "ride well", kGiveUp, "mplay_result_lose", "mg_txt_race_victory", kBet},
    {"NeitherFinishes", kGiveUp, kGiveUp, "mplay_result_draw", "mg_txt_race_draw", 0},
};
INSTANTIATE_TEST_SUITE_P(, MultiplayerDuel, testing::ValuesIn(kDuels), [](const auto& row) { return row.param.name; });

TEST_F(Multiplayer, AJoinedRaceIsPaidByTheSaveThatSettlesIt) {
    bobFindsAChallenge("ride slowly");
    play("tap mg_btn_challenge\nride well");
    // The record in the save is the earliest sign that the race is settled. Stopping here leaves
    // the dialog no chance to do the paying.
    playUntil([] { return !states().netGameRecords().empty(); }, 45);
    app().setIsSystemDown(true); // Ended before the result is announced.
    restartAtMenu();
    ASSERT_EQ(states().netGameRecords().size(), 1u);
    EXPECT_EQ(states().getMoney(), kPurse + kBet);
}

TEST_F(Multiplayer, ABoughtLifeCountsForEitherPlayer) {
    const std::string lastChance = "ride crash\nride crash\nride crash\ntap dialog_btn_yes\n";
    playAs("Ann", [] {
        fillPurse();
        // The first extra life costs 20 diamonds, which leaves 1.
        states().setDiamond(21);
    });
    create(lastChance + "ride slowly");
    EXPECT_EQ(states().getDiamond(), 1);

    playAs("Bob", fillPurse);
    // Enough for two lives at 20 and 50, with 1 left over. A bought life lasts for one crash, so
    // the second offer follows the next one.
    states().setDiamond(71);
    enter("join");
    play("tap mg_btn_challenge\n" + lastChance + "ride crash\ntap dialog_btn_yes\nride well\nuntil mplay_result_win");
    EXPECT_EQ(states().getDiamond(), 71 - 20 - 50);
    EXPECT_EQ(states().getMoney(), kPurse + kBet);
}

TEST_F(Multiplayer, AJoinerWhoNeverFinishesForfeits) {
    bobFindsAChallenge();
    // Bob has paid and the countdown runs, but the switch to Ann cuts his race off before a result
    // is sent.
    play("tap mg_btn_challenge\nuntil play_counter_3");
    playAs("Ann");
    play("wait 2");
    EXPECT_EQ(states().getMoney(), kPurse - kBet);

    // Moves the server's clock past the time allowed for finishing. Until then the game is open
    // and Ann just misses her stake.
    serverTime_ += server::kSecondsToFinish;
    restartAtMenu();
    play("until \"Bob\"");
    EXPECT_EQ(states().getMoney(), kPurse + kBet);

    app().setIsSystemDown(true); // The win was saved with the result, not by its announcement.
    restartAtMenu();
    play("wait 2");
    EXPECT_EQ(states().getMoney(), kPurse + kBet);
    EXPECT_FALSE(sees("Bob")) << "announced once";
    watchAlone(tr("mg_txt_youname"), "Bob");
}

TEST_F(Multiplayer, TheFiltersNarrowTheList) {
    bobFindsAChallenge();
    const struct {
        int filter;
        const char* choice;
        int rows;
    } steps[] = {{1, "Red Canyon", 0}, {1, "Green Hills", 1}, {2, "Hard", 0}, {2, "Easy", 1}, {1, "All maps", 1}};
    for (const auto& [filter, choice, rows] : steps) {
        play("tap common_combo_btn_drop " + std::to_string(filter) + "\nwait 0.5\ntap \"" + choice + "\"\nwait 1");
        EXPECT_EQ(count("mg_btn_challenge"), rows) << choice;
    }
}

TEST_F(Multiplayer, ASaveMovesToAnotherServerAndItsOldGamesDoNoHarm) {
    playAs("Ann", fillPurse);
    create("ride well");
    // The new server knows nothing of Ann's first game, which stays in her save without a result.
    replaceServer();
    bobFindsAChallenge("ride well");
    EXPECT_EQ(count("mg_btn_challenge"), 1);
    play("tap mg_btn_challenge\nride slowly\nuntil mplay_result_lose");

    playAs("Ann");
    play("until \"Bob\"");
    const auto& games = states().netGameRecords();
    ASSERT_EQ(games.size(), 2u);
    // The older record comes first. It must neither be settled by mistake nor keep the newer one
    // from being settled.
    EXPECT_FALSE(games[0]->settled);
    EXPECT_EQ(games[1]->result, GameOutcome::Victory);
}

class MultiplayerTrouble : public Multiplayer, public testing::WithParamInterface<Fault> {
protected:
    struct Step {
        std::string path;
        const char* alert;
    };

    /// Plays the script with that step broken, until its alert has been dismissed.
    void fail(const Step& step, const std::string& script) {
        SCOPED_TRACE(step.path);
        // The fault has to be in place before the script runs and stay until the alert is
        // dismissed. Mending afterwards lets the next step get past this request.
        breakAt(step.path, GetParam());
        play(script);
        dismiss(step.alert);
        mend(step.path);
    }
};

TEST_P(MultiplayerTrouble, CreatingCostsNothingUntilTheRaceBegins) {
    playAs("Ann", fillPurse);
    enter("create");
    // Listed in the order in which creating a game calls them, so each fault is met after the
    // earlier requests have succeeded.
    for (const Step& step : {Step{kServicePath + "regplayer", "mg_txt_network_error"},
                             Step{kServicePath + "preparegame", "mg_txt_create_failed"},
                             Step{kServicePath + "creategame", "mg_txt_create_failed"}})
        fail(step, "tap mg_btn_creategame");
    fail({kServicePath + "gamelist", "mg_txt_refresh_failed"}, "tap mg_tab_joingame");
    EXPECT_EQ(states().getMoney(), kPurse);
    play("key back press\nuntil ms_top_bar");

    // These two requests follow the ride. The race has begun by then, so the stake is gone each
    // time: 5000 - 2 * 300 = 4400.
    for (const std::string& path : {kUploadPath, kServicePath + "finishgame"}) {
        enter("create");
        fail({path, "mg_txt_upload_failed"}, "tap mg_btn_creategame\nride well");
        play("until ms_multi_icon_join");
    }
    EXPECT_EQ(states().getMoney(), kPurse - 2 * kBet);
    EXPECT_TRUE(states().netGameRecords().empty());
}

TEST_P(MultiplayerTrouble, JoiningCostsOnlyGasUntilTheRaceBegins) {
    bobFindsAChallenge();
    for (const Step& step :
         {Step{kServicePath + "joingame", "ms_txt_msg_alreadystart"}, Step{kDownloadPath, "mg_txt_join_failed"},
          Step{kServicePath + "confirmjoin", "mg_txt_join_failed"}}) {
        // Refilled on each lap, so that gas is not what stops the join and its loss can be seen.
        states().setCurGas(12);
        fail(step, "tap mg_btn_challenge");
        EXPECT_LT(states().getCurGas(), 12);
    }
    EXPECT_EQ(states().getMoney(), kPurse);

    // Lets the time for confirming run out, after which the server offers the same challenge
    // again.
    serverTime_ += server::kSecondsToConfirm;
    fail({kServicePath + "finishgame", "mg_txt_upload_failed"}, "tap mg_btn_challenge\nride well");
    play("until ms_multi_icon_join");
    EXPECT_EQ(states().getMoney(), kPurse - kBet);
    EXPECT_TRUE(states().netGameRecords().empty());
}

TEST_P(MultiplayerTrouble, AJoinedRaceCountsByItsTimesThoughItsRecordIsLost) {
    bobFindsAChallenge("ride slowly");
    // Only the upload of the run is broken. The times go by another request, and they are enough
    // to decide the race.
    breakAt(kUploadPath, GetParam());
    play("tap mg_btn_challenge\nride well\nuntil mplay_result_win 45");
    EXPECT_TRUE(sees(tr("mg_txt_run_unsent")));
    EXPECT_EQ(states().getMoney(), kPurse + kBet);
    mend(kUploadPath);
    app().setIsSystemDown(true); // The game and the win are saved before they are announced.
    restartAtMenu();
    EXPECT_EQ(states().getMoney(), kPurse + kBet);
    ASSERT_EQ(states().netGameRecords().size(), 1u);
    EXPECT_EQ(states().netGameRecords()[0]->result, GameOutcome::Victory);
    watchAlone("Ann", tr("mg_txt_youname"));

    playAs("Ann");
    // The server waits this long for the missing record before Ann can be given her result without
    // it.
    serverTime_ += server::kSecondsToUpload;
    restartAtMenu();
    play("until \"Bob\"\ntap ms_btn_viewrpt\nuntil mg_txt_race_failed");
    EXPECT_EQ(states().getMoney(), kPurse - kBet);
    play("key back press\nuntil ms_top_bar");
    watchAlone(tr("mg_txt_youname"), "Bob");
}

TEST_P(MultiplayerTrouble, AResultWaitsForABetterDay) {
    bobFindsAChallenge();
    play("tap mg_btn_challenge\nride slowly\nuntil mplay_result_lose");

    // Broken before Ann starts, because results are asked for on the way to the menu.
    breakAt(kServicePath + "queryresult", GetParam());
    playAs("Ann");
    play("wait 25");
    // An unanswered question changes nothing: the stake is still out, and the game remains to be
    // asked about at the next start.
    EXPECT_EQ(states().getMoney(), kPurse - kBet);
    mend(kServicePath + "queryresult");
    restartAtMenu();
    play("tap ms_btn_viewrpt");
    EXPECT_EQ(states().getMoney(), kPurse + kBet);

    fail({kDownloadPath, "mg_txt_network_error"}, "tap mg_btn_replayrace");
}

// Looked up by position, so the order must match the list of faults below.
const char* const kFaultNames[] = {"Down", "Slow", "Nonsense"};
INSTANTIATE_TEST_SUITE_P(, MultiplayerTrouble, testing::Values(Fault::Down, Fault::Slow, Fault::Nonsense),
                         [](const auto& row) { return kFaultNames[row.index]; });

} // namespace
