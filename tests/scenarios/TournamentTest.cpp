/*
 * Plays tournament matches against a local relay, from the lobby to the result, and checks the
 * schedule, the purse and the requests made. A test usually uploads rivals through the game's own
 * web client, starts again as Ann with a prepared save, and then rides. Winning depends on the
 * times that the rivals report, so the choice of rivals decides the match. Cups and matches count
 * from 0, with five matches to a cup and six cups in the table. Network failures are set up with
 * breakAt before the step that should meet them.
 */
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/files/Files.h"
#include "network/RacingNetworkHelp.h"
#include "online/tournament/TournamentRules.h"
#include "race/replay/KvGameReplay.h"
#include "race/scene/RaceRules.h"
#include "support/ScenarioOnline.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using support::kDownloadPath;
using support::kServicePath;
using support::kUploadPath;
using testing::Contains;

/// An opponent on the first stage. Its time is what the server says, however fast its ghost rides.
struct Rival {
    std::string name;
    int rider = 0;
    // 200 seconds, which the scripted ride beats.
    int milliseconds = 200'000;
    int result = kMatchFinished;
};

const Rival kSlowRival{"Snail", 1};
// One second, which no scripted ride beats, so meeting this rival means a loss whatever its ghost
// does.
const Rival kUnbeatableRival{"Comet", 3, 1'000};

// A negative index turns into a huge one in the cast, and at rejects it like any index past the
// end.
KvTournamentInfo& tournament(int index) {
    return tables().tournaments.at(static_cast<std::size_t>(index));
}

// The match is the number already won in that cup: 4 means that the fifth and last one comes next.
void setSchedule(int index, int match, TournamentState state = TournamentState::Running) {
    states().setCurTournamentIndex(index);
    tournament(index).setCurSchedule(match);
    states().setCurTournamentState(state);
}

void setPurse(int coins, int jewels) {
    states().setMoney(coins);
    states().setDiamond(jewels);
}

class Tournament : public support::OnlineScenario {
protected:
    /// Another player leaves these runs on the server.
    void enterRivals(const std::vector<Rival>& rivals) {
        playAs("Rivals");
        bool registered = false;
        app().requestCheckNetUserState([&](bool done) { registered = done; });
        // The callback writes to a local variable, so this scope has to stay alive until the
        // answer has come.
        playUntil([&] { return registered; });
        for (const Rival& rival : rivals)
            enterRival(rival);
    }

    /// Ann, at the main menu, with every match moved to the first stage, which any motorbike finishes.
    void playAsAnn(const std::function<void()>& prepare = {}) {
        playAs("Ann", [&] {
            for (KvTournamentInfo& each : tables().tournaments) {
                for (KvMatchInfo& match : each.matches)
                    match = {match.index, kFirstStage.mapId, kFirstStage.stageId};
                // Each cup pays 1000 coins and 10 jewels, so all six together pay 6000 and 60.
                each.rewards = "0,1000|1,10";
            }
            // Runs after the tables have been rewritten, so a test can still change what was set
            // above.
            if (prepare)
                prepare();
        });
    }

    /// From the lobby, or the way to it, to the start of the race.
    void getReady() {
        play(R"(
            until tournament_getready_bg
            tap tournament_btn_ready
            until tournament_countdown_1
            gone tournament_timer
        )");
    }

    void winMatch() {
        getReady();
        play("ride\nuntil mplay_result_win");
    }

    void expectAlertThenMenu(std::string_view textKey) {
        // The limit of 30 leaves room for failures that show only as a timeout.
        playUntil([&] { return sees(tr(textKey)); }, 30);
        play("tap dialog_btn_ok\nuntil ms_top_bar");
    }

private:
    // Creating, uploading and finishing are chained through callbacks, because the later steps
    // need the game number and file that the first one returns. Just the last step sets the
    // outcome that ends the wait.
    void enterRival(const Rival& rival) {
        RacingNetworkHelp& client = app().webClient();
        // Every rival rides the record shipped with the stage. The time reported below is
        // independent of it.
        const std::string record = files().find(shippedRecordName(kFirstStage.mapId, kFirstStage.stageId)).value();
        std::optional<ServiceResult> outcome;
        const auto upload = [&](ServiceResult, int game, const std::string& file) {
            // The game number is copied into the callback, since the parameter is gone by the time
            // the upload ends.
            client.UploadFile(file, record, [&, game](ServiceResult) {
                client.FinishSampleGame({game, rival.result, rival.milliseconds},
                                        [&](ServiceResult result) { outcome = result; });
            });
        };
        client.CreateSampleGame({kFirstStage.mapId, kFirstStage.stageId, 1, rival.name, rival.rider, 1}, upload);
        playUntil([&] { return outcome.has_value(); });
        ASSERT_EQ(outcome, ServiceResult::Ok);
    }
};

TEST_F(Tournament, AMatchIsWonAgainstAFullGridAndTheRunBecomesAnOpponent) {
    // The last rival reports one second but crashed. Ann still wins, so a crash must not count as
    // a time.
    enterRivals({kSlowRival, {"Tortoise", 2}, {"Sloth", 4}, {"Slug", 5}, {"Crashed", 3, 1'000, kMatchCrashed}});
    playAsAnn();
    play("tap ms_btn_jbs\nuntil tournament_getready_bg");
    EXPECT_EQ(count("tournament_unknow"), 5);

    play("until tournament_countdown_5");
    EXPECT_EQ(count("tournament_ready_bg"), 5);
    EXPECT_THAT(playedSounds(), Contains("bg_tmtgame.mp3"));

    getReady();
    EXPECT_EQ(std::ranges::count(playedSounds(), "se_timertick.mp3"), 6);
    play("until Tortoise # above the ghost\nride\nuntil mplay_result_win");
    EXPECT_THAT(host().calls, Contains("trackEvent(tmt_win, level=1-1, 0)"));

    play("tap dialog_btn_ok\nuntil tournament_lb_match");
    // The label counts from 1 and the schedule from 0, so after one win they read 2 and 1.
    EXPECT_TRUE(sees("2"));
    EXPECT_EQ(tournament(0).getCurSchedule(), 1);

    // Ann's winning run has been uploaded, so another player now finds her in the list and
    // downloads her ghost.
    playAs("Rivals");
    play("tap ms_btn_jbs\nuntil Ann\nuntil tournament_countdown_5");
    EXPECT_TRUE(KvGameReplay().loadGameReplayFromFile(folder_.path("tmtgame_1.rcd")));
}

TEST_F(Tournament, TheFifthWinTakesTheCupWhoseAwardIsPaidOnce) {
    enterRivals({kSlowRival});
    playAsAnn([] { setSchedule(0, 4); });
    play("tap ms_btn_jbs");
    winMatch();
    play("tap dialog_btn_ok\nuntil tournament_title_2\nuntil tournament_getready_bg");

    // Emptied after the win, so that the balances below come from the award alone. The script then
    // taps the award button once more, which must not pay again.
    setPurse(0, 0);
    play("tap tournament_btn_get_on\nuntil x1000\ntap tournament_btn_normal\ntap tournament_btn_get 1");
    restartAtMenu();
    EXPECT_EQ(states().getMoney(), 1000);
    EXPECT_EQ(states().getDiamond(), 10);
    EXPECT_EQ(awardOf(tournament(0)), Award::Taken);
    EXPECT_EQ(states().getCurTournamentIndex(), 1);
}

TEST_F(Tournament, TheWholeScheduleIsWonAndJoiningAgainCollectsWhatIsLeft) {
    playAsAnn();
    play("tap ms_btn_jbs");
    // Six cups of five matches. The thirtieth win ends the schedule and has its own text.
    for (int match = 1; match <= 30; ++match) {
        winMatch();
        ASSERT_TRUE(sees(tr(match == 30 ? "tm_txt_winall" : "tm_txt_passgame"))) << match;
        play("tap dialog_btn_ok");
    }
    play("until tournament_btn_join");
    EXPECT_TRUE(sees(tr("tm_txt_tmwin")));

    setPurse(0, 0);
    // The first tap collects one cup's award and joining again pays the others, which brings the
    // total to six awards.
    play("tap tournament_final_get_on\ntap tournament_btn_join\nuntil tournament_getready_bg");
    EXPECT_EQ(states().getMoney(), 6000);
    EXPECT_EQ(states().getDiamond(), 60);
    EXPECT_TRUE(sees("tournament_title_1"));
    EXPECT_EQ(count("tournament_btn_get"), 4);

    std::vector<int> hardMatches;
    int match = 0;
    for (const auto& request : relay_.requests(kServicePath + "GetSampleGameList")) {
        // The counter moves on with every request, whether or not it matches, so it numbers the
        // list requests from 1. The hard ones, 20, 25 and 30, are the last matches of the fourth,
        // fifth and sixth cups.
        if (++match; request.body.find(R"("diff_mode":1)") != std::string::npos)
            hardMatches.push_back(match);
    }
    EXPECT_THAT(hardMatches, testing::ElementsAre(20, 25, 30));
}

TEST_F(Tournament, ACrashIsRetriedForJewels) {
    enterRivals({kSlowRival});
    playAsAnn([] {
        setSchedule(1, 2);
        // A retry in the second cup costs 20 jewels, so 19 lead to the store. With 25 the retry
        // goes through and leaves 5.
        setPurse(0, 19);
    });
    play("tap ms_btn_jbs");
    getReady();
    play("ride crash\nuntil mplay_result_lose\ntap dialog_btn_blank2\nwait 1");
    ASSERT_TRUE(app().getRunningStoreScene());

    states().setDiamond(25);
    play("key back press\nuntil mplay_result_lose\ntap dialog_btn_blank2\nuntil Snail\nride\nuntil mplay_result_win");
    EXPECT_EQ(states().getDiamond(), 5);
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
    EXPECT_EQ(tournament(1).getCurSchedule(), 3);
}

TEST_F(Tournament, APaidRetrySurvivesTheGameBeingKilled) {
    // Exactly the price of one retry in the first cup.
    playAsAnn([] { setPurse(0, 10); });
    play("tap ms_btn_jbs");
    getReady();
    play("ride crash\nuntil mplay_result_lose\ntap dialog_btn_blank2");

    // Stands for a kill straight after the payment. The jewels are spent, so the place in the
    // tournament has to be saved as well.
    app().setIsSystemDown(true);
    restartAtMenu();
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
}

TEST_F(Tournament, ComingSecondKnocksThePlayerOutUntilARejoinIsPaid) {
    enterRivals({kSlowRival, kUnbeatableRival});
    playAsAnn([] { setSchedule(1, 3); });
    play("tap ms_btn_jbs");

    // The first two rejoins cost 7000 coins each, 15000 to 8000 to 1000. The third costs 100
    // jewels, 130 to 30.
    const std::pair<int, int> purseAfterRejoin[] = {{8000, 130}, {1000, 130}, {1000, 30}};
    std::pair purse{15'000, 130};
    for (const auto& expected : purseAfterRejoin) {
        getReady();
        play("ride\nuntil mplay_result_lose\ntap dialog_btn_close\nuntil tournament_btn_join");
        // Set again before each payment, so that the rejoin alone explains the difference.
        setPurse(purse.first, purse.second);
        play("tap tournament_btn_join");
        purse = {states().getMoney(), states().getDiamond()};
        EXPECT_EQ(purse, expected);
        EXPECT_EQ(states().getCurTournamentIndex(), 1);
        // A rejoin keeps the cup but starts it again from its first match.
        EXPECT_EQ(tournament(1).getCurSchedule(), 0);
    }
    EXPECT_THAT(host().calls, Contains("trackEvent(jewels_cost, cost_on=tournament_rejoin,cost_tag=2, 100)"));
}

TEST_F(Tournament, ARejoinThatCannotBePaidOffersTheStoreAndTheBackKeyUnwinds) {
    // After one rejoin the next is still priced in coins, after two in jewels. The purse of 6999
    // and 99 is one short of either price.
    for (const auto& [rejoins, question] : {std::pair{1, "ms_ask_nocoins_tobuy"}, {2, "ms_ask_nojewels_tobuy"}}) {
        playAsAnn([rejoins = rejoins] {
            setSchedule(0, 3, TournamentState::Failed);
            setPurse(6999, 99);
            states().setCurTournamentRejoin(static_cast<short>(rejoins));
        });
        play("tap ms_btn_jbs\nuntil tournament_btn_join\ntap tournament_btn_join\nuntil dialog_btn_yes");
        EXPECT_TRUE(sees(tr(question)));

        play("key back press\ngone dialog_btn_yes\ntap tournament_btn_join\ntap dialog_btn_yes\nwait 1");
        EXPECT_TRUE(app().getRunningStoreScene());
        // Each press takes away one layer: first the store, then the lobby. The failed tournament
        // and the purse stay as they were.
        play("key back press\nwait 1");
        EXPECT_TRUE(sees("tournament_btn_join"));
        play("key back press\nuntil ms_top_bar");
        EXPECT_EQ(states().getCurTournamentState(), TournamentState::Failed);
        EXPECT_EQ(states().getMoney(), 6999);
        EXPECT_EQ(states().getDiamond(), 99);
    }
}

TEST_F(Tournament, APlayerWhoIsNotReadyMissesTheMatchButStaysIn) {
    playAsAnn([] { setSchedule(0, 2); });
    // Ready is never tapped. The countdown runs out and leads back to the menu with an alert, but
    // the match can still be ridden later.
    play("tap ms_btn_jbs\nuntil tournament_countdown_1\nuntil ms_top_bar\nwait 0.5");
    EXPECT_TRUE(sees(tr("tm_alert_txt")));
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
    EXPECT_EQ(tournament(0).getCurSchedule(), 2);
}

TEST_F(Tournament, AGhostThatDoesNotComeIsNotReplacedByAnOldOneAndItsTimeStillCounts) {
    enterRivals({kUnbeatableRival});
    for (const Fault fault : {Fault::Down, Fault::Nonsense}) {
        playAsAnn([] { setSchedule(0, 0); });
        // An old ghost is put where the download would be saved. Falling back to it would show
        // Comet on the track with the wrong run.
        folder_.write("tmtgame_1.rcd", files().read(shippedRecordName(1, 1)).value());
        breakAt(kDownloadPath, fault);
        play("tap ms_btn_jbs");
        getReady();
        play("until play_btn_pause");
        EXPECT_FALSE(sees("Comet"));
        // The ghost is missing, but the second that the server reported for it still beats Ann.
        play("ride\nuntil mplay_result_lose");
    }
}

TEST_F(Tournament, AnOddListStillFillsTheGrid) {
    relay_.reply(kServicePath + "GetSampleGameList", R"({"err_code":0,"data":[
        {"player_name":"Ann", "player_image":99}, {"player_name":"Max", "player_image":1},
        {"player_name":"Bo", "player_image":-1, "file_id":"gone"}, {"player_name":"Bo", "player_image":1},
        {"player_name":"Cy", "player_image":1, "file_id":"../x"}, {"player_name":"Sixth"}, {"player_name":"Seventh"}]})");
    playAsAnn();
    play("tap ms_btn_jbs\nuntil tournament_countdown_5");

    // The player and five opponents make six. The reply repeats Ann and Bo, yet each name shows
    // once, and Mia and Leo, which are not in the reply, fill the gaps.
    for (const char* name : {"Ann", "Max", "Mia", "Bo", "Leo", "Cy"})
        EXPECT_EQ(count(name), 1) << name;
    EXPECT_FALSE(sees("Sixth"));
    EXPECT_EQ(count("rider_bust_0"), 1);
    // Max, the second Bo and Cy carry image 1. The images 99 and -1 must not end up as that rider.
    EXPECT_EQ(count("rider_bust_1"), 3);
    // Two entries name a file, yet one download is asked for.
    EXPECT_EQ(relay_.requests(kDownloadPath).size(), 1u);
}

TEST_F(Tournament, ASavedScheduleOutsideTheTableBeginsAgain) {
    // Matches run from 0 to 4 and cups from 0 to 5, so 5 and 6 are the first values past the end.
    for (const auto& [index, match] : {std::pair{0, 5}, {0, -1}, {6, 0}, {-1, 77}}) {
        playAsAnn();
        states().setCurTournamentIndex(index);
        // Written to the first cup even when the index is outside the table, since looking up that
        // index would fail.
        tournament(0).setCurSchedule(match);
        play("tap ms_btn_jbs\nuntil tournament_getready_bg");
        EXPECT_EQ(states().getCurTournamentIndex(), 0);
        EXPECT_EQ(tournament(0).getCurSchedule(), 0);
    }
}

TEST_F(Tournament, ABrokenServiceEndsInAnAlertAndTheMainMenu) {
    playAsAnn();
    // The list first, while registering still works.
    for (const char* operation : {"GetSampleGameList", "regplayer"}) {
        for (const Fault fault : {Fault::Down, Fault::Nonsense, Fault::Slow}) {
            // Without a player number the game has to register again, so the fault in regplayer is
            // reached.
            states().setNetPlayerID(0);
            breakAt(kServicePath + operation, fault);
            play("tap ms_btn_jbs");
            expectAlertThenMenu("tm_txt_create_room_failed");
            EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
        }
    }
}

TEST_F(Tournament, AGhostThatHangsTimesOutAndLeavingEarlyDropsIt) {
    enterRivals({kSlowRival});
    playAsAnn();
    breakAt(kDownloadPath, Fault::Slow);
    play("tap ms_btn_jbs\nuntil Snail\nwait 1\ntap tournament_btn_close\nuntil ms_top_bar");

    play("tap ms_btn_jbs");
    expectAlertThenMenu("tm_txt_nettimeout");
    // One request from each visit: the first was dropped by leaving the lobby, the second ran into
    // the timeout.
    EXPECT_EQ(relay_.requests(kDownloadPath).size(), 2u);
}

TEST_F(Tournament, AWinCountsEvenIfTheRunCannotBeHandedIn) {
    playAsAnn();
    play("tap ms_btn_jbs");
    // Handing in creates, uploads and finishes. The faults go from the last step to the first, so
    // an earlier break cannot hide a later one.
    const std::pair<std::string, Fault> faults[] = {{kServicePath + "FinishSampleGame", Fault::Nonsense},
                                                    {kUploadPath, Fault::Slow},
                                                    {kServicePath + "CreateSampleGame", Fault::Down}};
    for (const auto& [path, fault] : faults) {
        breakAt(path, fault);
        getReady();
        play("ride\nuntil mplay_result_win 30\ntap dialog_btn_ok");
    }
    EXPECT_EQ(tournament(0).getCurSchedule(), 3);
}

} // namespace
} // namespace cliffhop
