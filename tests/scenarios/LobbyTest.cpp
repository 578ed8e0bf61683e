// The lobby and the race messages up to the start of a race. MultiplayerTest.cpp has the races.
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "online/lobby/LobbyRules.h"
#include "support/ScenarioOnline.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace cliffhop;
using support::kDownloadPath;
using support::kServicePath;
using testing::HasSubstr;

constexpr int kPurse = 5000;

// An empty list of rows gives an empty data array, which is still a successful reply.
std::string replyOf(const std::vector<std::string>& rows) {
    return fmt::format(R"({{"err_code":0,"data":[{}]}})", fmt::join(rows, ","));
}

// The stage travels as the third number of creater_info and the map as scene_id, which is why the
// stage is formatted before the map.
std::string openGame(int id, const std::string& name, int map, int stage, int bet) {
    return fmt::format(R"({{"game_id":{},"creater_name":"{}","creater_info":"1,1,{}","creater_level":7,)"
                       R"("difficulty":0,"scene_id":{},"bet":{}}})",
                       id, name, stage, map, bet);
}

// The creator's score is fixed at 30000 and the lower score wins, so a challenger at 30001 loses
// and one at 29999 beats the creator.
std::string resultOf(int id, int status, int challengerScore) {
    return fmt::format(R"({{"game_id":{},"status":{},"creater_score":30000,"challenger_score":{},)"
                       R"("challenger_name":"Bob","challenger_level":7,"update_time":"2015-03-01T23:10:00"}})",
                       id, status, challengerScore);
}

// Records a game in the running save, as if this player had created it. The reference lets a test
// alter the game afterwards and relies on the save holding on to the record.
KvMultiGameRecord& keepGame(int id, int bet) {
    const auto game = make<KvMultiGameRecord>();
    game->gameId = id;
    game->bet = bet;
    game->mapId = 10;
    states().recordNetGameInfo(game);
    return *game;
}

class Lobby : public support::OnlineScenario {
protected:
    /// `door` is "create", "join" or "message".
    void enter(const std::string& door, const std::function<void()>& prepare = {}) {
        playAs("Ann", [&] {
            states().setMoney(kPurse);
            // Runs after the purse is filled, so that a test can replace the sum, as the one with
            // 299 coins does.
            if (prepare)
                prepare();
        });
        play("tap ms_btn_multiplayer\ntap ms_multi_icon_" + door + "\nuntil mg_top_bg\nwait 1");
    }

    void dismiss(std::string_view textKey) {
        playUntil([&] { return sees(tr(textKey)); }, 40);
        play("tap dialog_btn_ok\ngone dialog_btn_ok");
    }

    // Gives an empty string when the operation was not requested at all, which lets a test assert
    // that the server was left alone.
    std::string lastBody(const std::string& operation) const {
        const auto requests = relay_.requests(kServicePath + operation);
        return requests.empty() ? "" : requests.back().body;
    }
};

TEST(BetLadder, SnapsToTenthsOfTheTiersRange) {
    // The percentage is rounded to the nearest tenth before it is applied. Tier 0 runs from 300 to
    // 1500 in steps of 120, so 47 becomes five steps, 300 + 600 = 900, while 4 falls back to 300
    // and 5 climbs to 420.
    const struct {
        int tier, percent, bet;
    } cases[] = {{0, 0, 300},   {0, 4, 300},   {0, 5, 420},   {0, 47, 900},  {0, 100, 1500},
                 {1, 10, 1260}, {1, 95, 2700}, {2, 50, 3750}, {2, 100, 5000}};
    for (const auto& [tier, percent, bet] : cases)
        EXPECT_EQ(betAt(betRangeOf(tier), percent), bet) << "tier " << tier << " at " << percent;

    for (const auto& [level, tiers] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}, {30, 3}})
        EXPECT_EQ(tiersOffered(level), tiers) << "level " << level;
}

TEST_F(Lobby, CreatesTheChallengeThatWasChosen) {
    // Level 3 offers two tiers, so the tap on the hard tab below must leave the normal one chosen.
    enter("create", [] { states().setCurLevel(3); });
    play(R"(
        tap ms_slider_track_bg
        until "900"
        tap mg_tab_normal
        until "1900"              # still half way
        tap mg_tab_hard           # needs level 4
        drag 500 434 760 434      # back from the first map to the last
        wait 0.5
        tap 468 434               # and the one to its left
        tap mg_changename_tip
        tap dialog_input_blank_bg
        type Zoe
        tap dialog_btn_ok
        gone dialog_btn_ok
        tap mg_btn_creategame
    )");
    // The drop in money marks the moment the challenge is paid for. The back key has to come after
    // it, or it would just leave the lobby.
    playUntil([] { return states().getMoney() != kPurse; });
    play("key back press\nwait 1");

    EXPECT_EQ(states().getMoney(), kPurse - 1900);
    // Difficulty 1 shows that the hard tab was refused, and 1900 is the middle of the normal
    // tier's range, 1100 to 2700.
    EXPECT_THAT(lastBody("creategame"), HasSubstr(R"(Zoe","difficulty":1,"scene_id":11,"bet":1900,"player_level":3)"));
    EXPECT_THAT(app().getCurStageID(), testing::AnyOf(2, 3));
    play("until play_counter_3"); // Paid for, so the back key came too late.
}

TEST_F(Lobby, TheNameFieldShowsOnlyWhatTheNameKeeps) {
    enter("create");
    play(R"(
        tap mg_changename_tip
        tap dialog_input_blank_bg
        type "Zoë Li, 李7"
        until ZoLi7
        tap dialog_btn_ok
        gone dialog_btn_ok
    )");
    EXPECT_EQ(states().getNetPlayerName(), "ZoLi7");
}

TEST_F(Lobby, TheBackKeyClosesWhatIsOnTopAndThenLeaves) {
    // One coin less than the lowest bet, so the create button asks a question instead of starting
    // a race.
    enter("create", [] { states().setMoney(299); });
    play(R"(
        tap mg_btn_creategame
        tap dialog_btn_yes        # to the store
        wait 1
        key back press
        wait 1
        tap mg_changename_tip
        wait 1
        key back press
        wait 1
        tap mg_btn_rider
        wait 1
        key back press
        wait 1
        tap mg_btn_creategame
        until dialog_btn_yes
        key back press
        wait 1
    )");
    EXPECT_TRUE(sees("mg_btn_creategame"));
    // The shortage is noticed before the server is contacted, so none of these taps may send a
    // request.
    EXPECT_TRUE(relay_.requests(kServicePath).empty());
    play("key back press\nuntil ms_top_bar");
}

TEST_F(Lobby, OffersOnlyGamesThatCanBeRacedAndKeepsThemWhenAReloadFails) {
    // Five rows must be dropped. Map 99 does not exist, stage 6 is one past the last, and a bet of
    // 0 is no bet. The bet 65836 is 65536 + 300 and the map 65546 is 65536 + 10: cut to 16 bits,
    // both would pass for good values. Bob's row uses the last stage, 5, and stays.
    relay_.reply(kServicePath + "gamelist",
                 replyOf({openGame(1, "NoMap", 99, 0, 300), openGame(2, "NoStage", 10, 6, 300),
                          openGame(3, "Free", 10, 0, 0), openGame(4, "Huge", 10, 0, 65836),
                          openGame(5, "Wraps", 65546, 0, 300), openGame(6, "Bob", 12, 5, 420)}));
    enter("join");
    EXPECT_THAT(lastBody("gamelist"),
                HasSubstr(R"("difficulty":-1,"scene_id":-1,"bet_min":-1,"bet_max":-1,"count":30)"));
    EXPECT_EQ(count("mg_btn_challenge"), 1);

    breakAt(kServicePath + "gamelist", Fault::Down);
    play("tap mg_btn_refresh");
    dismiss("mg_txt_refresh_failed");
    // The tap works only if the row from the first load outlived the failed reload.
    play("tap mg_btn_challenge");
    dismiss("ms_txt_msg_alreadystart");
    EXPECT_THAT(lastBody("joingame"), HasSubstr(R"("game_id":6,)"));
}

TEST_F(Lobby, JoiningAsksForWhatIsShort) {
    relay_.reply(kServicePath + "gamelist", replyOf({openGame(1, "Bob", 10, 0, 420)}));
    enter("join");
    // One coin short of the bet.
    states().setMoney(419);
    play("tap mg_btn_challenge\nuntil dialog_btn_no");
    EXPECT_TRUE(sees(tr("ms_ask_nocoins_tobuy")));

    states().setMoney(420);
    // Joining takes 5 gas, so 4 is one short and the offer to buy more appears, which in turn
    // needs diamonds.
    states().setCurGas(4);
    play("tap dialog_btn_no\ntap mg_btn_challenge\ntap dialog_btn_yes\nwait 0.5");
    EXPECT_TRUE(sees(tr("ms_ask_nojewels_tobuy")));
    play(R"(
        tap dialog_btn_no
        tap mg_btn_challenge
        tap dialog_btn_no         # no gas: create one instead
        until mg_btn_creategame
        tap mg_tab_joingame
        wait 1
    )");
    EXPECT_EQ(lastBody("joingame"), "");

    // The three diamonds become three gas, enough for the 5 that joining takes. The server then
    // refuses the join, which leaves the coins alone but not the gas.
    states().setDiamond(3);
    play("tap mg_btn_challenge\ntap dialog_btn_yes");
    dismiss("ms_txt_msg_alreadystart");
    EXPECT_EQ(states().getCurGas(), 4 + 3 - 5);
    EXPECT_EQ(states().getMoney(), 420);
}

TEST_F(Lobby, ADownloadThatIsNoRecordGivesTheGameBack) {
    relay_.reply(kServicePath + "gamelist", replyOf({openGame(1, "Bob", 10, 0, 420)}));
    relay_.reply(kServicePath + "joingame", R"({"err_code":0,"data":{"creater_file":"a","challenger_file":"b"}})");
    // The download succeeds as a request, yet its body is a web page. The content has to be
    // checked, not just the transfer.
    relay_.reply(kDownloadPath, "<html>Welcome to the hotel's network</html>");
    enter("join");
    play("tap mg_btn_challenge");
    dismiss("mg_txt_join_failed");
    // The server is told that the join failed, so that the challenge is not held for a player who
    // cannot race.
    EXPECT_THAT(lastBody("confirmjoin"), HasSubstr(R"("game_id":1,"success":false)"));
    EXPECT_EQ(states().getMoney(), kPurse);
}

TEST_F(Lobby, EveryResultIsPaidOnceAndInTheSaveThatSettlesIt) {
    // Game 99 is unknown to this save. Games 1, 2 and 3 are a win, a loss and a draw, each decided
    // by at most one point. Status 10 wins game 4 whatever the score, status 8 leaves game 5 open,
    // and the last row repeats game 1, which must not be paid again.
    relay_.reply(kServicePath + "queryresult",
                 replyOf({resultOf(99, 9, 40000), resultOf(1, 9, 30001), resultOf(2, 9, 29999), resultOf(3, 9, 30000),
                          resultOf(4, 10, 999000), resultOf(5, 8, 40000), resultOf(1, 9, 30001)}));
    playAs("Ann", [] {
        states().setNetPlayerID(77);
        for (int id = 1; id <= 5; ++id)
            keepGame(id, 100 * id);
    });
    // The save starts with no coins, so any money at all shows that the results were applied.
    playUntil([] { return states().getMoney() > 0; });
    EXPECT_THAT(lastBody("queryresult"), HasSubstr(R"("game_ids":"1,2,3,4,5,")"));

    app().setIsSystemDown(true); // As if the game were killed: nothing more is saved.
    restartAtMenu();
    play("tap ms_btn_multiplayer\ntap ms_multi_icon_message\nuntil mg_top_bg\nwait 1");
    // A win pays twice the bet because the stake was taken when the game was created, and a draw
    // returns it: 200 + 300 + 800 = 1300.
    EXPECT_EQ(states().getMoney(), 2 * 100 + 300 + 2 * 400);
    // The statistic counts the net gain of the two wins and leaves out the draw.
    EXPECT_EQ(states().getSumGetCoinsByMgame(), 100 + 400);
    EXPECT_EQ(count("2015-3-1"), 4);
    EXPECT_EQ(count("mg_txt_race_victory"), 2);
    EXPECT_GT(find("mg_txt_race_draw").box.y, find("mg_txt_race_failed").box.y) << "the newest comes first";

    play("tap mg_btn_notplayed_game");
    EXPECT_EQ(count("mg_list_rowbg_0"), 1);
    EXPECT_TRUE(sees("500"));
    EXPECT_FALSE(sees("mg_btn_removemsg"));
}

TEST_F(Lobby, AGameOfAnotherVersionIsNotReplayed) {
    enter("message", [] {
        // One game is made unfit by its status, the other by a map that does not exist.
        keepGame(1, 300).status = 2;
        keepGame(2, 300).mapId = 99;
        // Settled games are the ones listed with a replay button, so the refusal can be reached.
        for (const auto& game : states().netGameRecords())
            game->settled = true;
    });
    for (const char* tap : {"tap mg_btn_replayrace 1", "tap mg_btn_replayrace 2"}) {
        play(tap);
        dismiss("rs_mgame_msg_wrong_version");
    }
    // The check comes before the download, so no record is fetched in vain.
    EXPECT_TRUE(relay_.requests(kDownloadPath).empty());
}

} // namespace
