/*
 * Checks the rules that turn tilt into lean and race times into results, money and tournament
 * progress. They are called directly, without running a race. Money and progress live in the
 * shared game states and tables, so the bet test resets the money for each row, while the
 * tournament test relies on the progress its earlier matches left.
 */
#include "race/scene/RaceRules.h"

#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "race/replay/RaceRecord.h"
#include "support/CoreTest.h"

#include <limits>

namespace cliffhop {
namespace {

using RaceRules = support::CoreTest;

TEST_F(RaceRules, TiltHasADeadZoneAndALimit) {
    // Just under 3 degrees either way gives no lean, 15 gives half, and from 33 on the lean is
    // full, with the sign of the tilt.
    for (const auto& [degrees, lean] : {std::pair{2.9f, 0.0f}, {-2.9f, 0}, {15, 0.5f}, {33, 1}, {-80, -1}})
        EXPECT_FLOAT_EQ(leanForTilt(degrees), lean) << degrees;
}

TEST_F(RaceRules, AJoinedRaceIsDecidedAndPaidByWholeMilliseconds) {
    // Times are cut, not rounded: 30.0002 and 30.0008 are both 30000 ms and draw, while 30.0015 is
    // 30001 and loses to 30.0005. A time that is not a number counts as not finishing. A victory
    // pays the stake and as much again; a defeat takes nothing here.
    const struct {
        float own;
        float opponent;
        GameOutcome outcome;
        int announced;
        int paid;
    } cases[] = {
        {30.0005f, 30.0015f, GameOutcome::Victory, 500, 1000},
        {30.0002f, 30.0008f, GameOutcome::Draw, 500, 500},
        {30.0008f, 30.0002f, GameOutcome::Draw, 500, 500},
        {kNoFinishTime, kNoFinishTime, GameOutcome::Draw, 500, 500},
        {kNoFinishTime, 45, GameOutcome::Defeat, -500, 0},
        {30, std::numeric_limits<float>::quiet_NaN(), GameOutcome::Victory, 500, 1000},
    };
    for (const auto& race : cases) {
        SCOPED_TRACE(testing::Message() << race.own << " against " << race.opponent);
        states().setMoney(0);
        EXPECT_EQ(outcomeOf(race.own, race.opponent), race.outcome);
        EXPECT_EQ(settleBet(race.outcome, 500), race.announced);
        EXPECT_EQ(states().getMoney(), race.paid);
    }
    // Two victories add 500 each; returned stakes of the draws are not counted.
    EXPECT_EQ(states().getSumGetCoinsByMgame(), 1000);
}

TEST_F(RaceRules, AMatchIsLostOnlyByACrashOrToSomeoneWhoFinishedSooner) {
    const auto opponent = [](float time, int result) {
        const auto player = make<KvPlayerInfo>();
        player->raceTime = time;
        player->valid = result;
        return player;
    };
    // The crashed opponent's 5 s must not beat anyone. An equal time of 30 s still wins, but 30.01
    // does not.
    const std::vector opponents{opponent(5, kMatchCrashed), opponent(30, kMatchFinished)};
    EXPECT_TRUE(winsMatch(kMatchFinished, 30, opponents));
    EXPECT_FALSE(winsMatch(kMatchFinished, 30.01f, opponents));
    EXPECT_FALSE(winsMatch(kMatchCrashed, 3, opponents));
}

TEST_F(RaceRules, WinningEveryMatchWinsEveryTournament) {
    for (KvTournamentInfo& tournament : tables().tournaments) {
        for (int match = 0; match < std::ssize(tournament.matches); ++match) {
            // Compares addresses, so the loops must go through the table itself and not a copy.
            // Winning the last match moves on to the next entry.
            ASSERT_EQ(currentTournament(), &tournament);
            EXPECT_EQ(tournament.getCurSchedule(), match);
            EXPECT_EQ(tournament.getCurState(), 0);
            EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
            advanceSchedule(tournament);
        }
        EXPECT_EQ(tournament.getCurState(), 1);
    }
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Won);
    // With nothing left to play, the last tournament stays the current one.
    EXPECT_EQ(currentTournament(), &tables().tournaments.back());
}

} // namespace
} // namespace cliffhop
