// The rules of the daily panels, and what the shipped tables promise.
#include "menus/daily/DailyRules.h"

#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/base/ItemCommand.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

#include <set>

namespace cliffhop {
namespace {

using DailyRules = support::CoreTest;

// An award already reached no longer counts as the next one: 25 asks for 25 more, up to 50, while
// 60 asks for 15, up to 75. At 100 nothing is left to reach, hence 0.
TEST_F(DailyRules, CountsTheActivenessToTheNextAward) {
    for (const auto& [activeness, toGo] : {std::pair{0, 25}, {24, 1}, {25, 25}, {60, 15}, {99, 1}, {100, 0}})
        EXPECT_EQ(activenessToNextAward(activeness), toGo) << activeness;
}

// Type and subtype decide together: type 4 leads to Multiplayer for subtypes 1 and 2, to Maps for
// 3 and to None for 4.
TEST_F(DailyRules, EachKindOfChallengeLeadsToItsPlace) {
    using enum ChallengeExit;
    const struct {
        int type;
        int subType;
        ChallengeExit place;
    } cases[] = {
        {1, 2, Maps},  {2, 1, Maps},    {3, 1, Maps},   {4, 1, Multiplayer}, {4, 2, Multiplayer},
        {4, 3, Maps},  {4, 4, None},    {5, 3, Garage}, {6, 1, Garage},      {6, 2, Garage},
        {6, 3, Store}, {6, 4, GiftBag}, {6, 5, Store},  {7, 1, None},
    };
    for (const auto& [type, subType, place] : cases) {
        KvMissionInfoData mission;
        mission.type = type;
        mission.subType = subType;
        EXPECT_EQ(placeOfChallenge(mission), place) << type << "," << subType;
    }
}

TEST_F(DailyRules, EveryChallengeNamesItsStageAndEveryKindIsOffered) {
    std::set<std::pair<int, int>> kinds;
    for (const Language language : {Language::English, Language::Chinese, Language::Japanese}) {
        states().setCurLanguage(language);
        for (const KvMissionInfoData& mission : tables().challenges) {
            const std::string text = describeChallenge(mission);
            SCOPED_TRACE(text);
            kinds.emplace(mission.type, mission.subType);
            EXPECT_FALSE(text.empty());
            // A percent sign left in the text means a placeholder that was not filled in.
            EXPECT_EQ(text.find('%'), std::string::npos);
            if (mission.mapId > 0) {
                EXPECT_NE(text.find(formatText("%d-%d", mission.mapId, mission.stageId)), std::string::npos);
            }
            // The texts of targets up to two say them in words; larger ones are filled in.
            if (mission.target > 2) {
                EXPECT_THAT(text, testing::HasSubstr(std::to_string(mission.target)));
            }
            EXPECT_GE(mission.integral, 5) << "any five must reach the top award";
        }
    }
    // Equality works both ways: a kind missing from the tables fails, and so does one added to
    // them without being listed here. The set holds each pair once, though the three languages
    // repeat it.
    const std::set<std::pair<int, int>> finishable{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}, {4, 3},
                                                   {5, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 1}, {6, 2}, {6, 3}, {6, 4}};
    EXPECT_EQ(kinds, finishable);
}

// The sum must be exactly 100 after three reports of each task, so falling short fails and so does
// overshooting through repeats.
TEST_F(DailyRules, FullActivenessNeedsNeitherAServerNorAnUpgrade) {
    using enum DailyTask;
    for (const DailyTask task :
         {SignIn, WinRace, RaceChallenger, WinWithAllLives, BackFlips, FrontFlips, FinishChallenge, WatchRecordedRun}) {
        for (int time = 0; time < 3; ++time)
            states().updaDailyMissionState(task);
    }
    EXPECT_EQ(states().getCurActived(), 100);
}

TEST_F(DailyRules, EveryDayOfTheCycleHasARewardOfKnownItems) {
    for (int id = 1; id <= 25; ++id) {
        const KvDailySignInfo* day = app().getSignInfoByCode(id);
        // The assertion ends the test on a gap in the table, before the null entry would be
        // dereferenced.
        ASSERT_NE(day, nullptr) << id;
        const auto items = parseItemCommand(day->award);
        EXPECT_FALSE(items.empty()) << id;
        for (const ItemAmount& item : items)
            EXPECT_NE(app().getMotoPartInfoDataByCode(item.code), nullptr) << id;
    }
}

// Each case signs in and notes a refresh on the first date, saves, then starts the game again on
// the second date. A new day shows as a refresh count back at 0 and the following sign-in falling
// due.
TEST_F(DailyRules, ANewDateBringsTheResetAndTheNextSignInOnce) {
    const struct {
        const char* last; ///< The day's reset and sign-in.
        const char* now;
        bool newDay;
        // The last row is the hardest: both dates are the 31st and the save was written in the
        // month of the restart, yet a new day is expected.
        const char* olderSaveWritten = nullptr; ///< A save of before the whole dates, written then.
    } cases[] = {
        {"2026-01-15T08:00:00", "2026-01-15T23:59:59", false},
        {"2026-01-15T23:59:59", "2026-01-16T00:00:01", true},
        {"2026-01-15T08:00:00", "2026-02-15T08:00:00", true},
        {"2026-01-15T08:00:00", "2027-01-15T08:00:00", true},
        {"2026-02-15T08:00:00", "2026-01-15T08:00:00", true},
        {"2026-01-15T08:00:00", "2026-01-15T20:00:00", false, "2026-01-15T09:00:00"},
        {"2026-01-15T08:00:00", "2026-01-16T08:00:00", true, "2026-01-15T09:00:00"},
        {"2026-01-15T08:00:00", "2026-02-15T08:00:00", true, "2026-01-20T09:00:00"},
        {"2026-01-31T08:00:00", "2026-03-31T20:00:00", true, "2026-03-01T09:00:00"},
    };
    for (const auto& c : cases) {
        // The pointer difference gives the row's index, which works because c is a reference into
        // the array and not a copy.
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        host_.setDate(c.last);
        // The state carries over from the case before, so the stored days are cleared to make the
        // next sign-in due on this date as well.
        states().setDay(0);
        states().setSignDay(0);
        restartGame();
        // Read before signing in, so entry signedDays + 1 is the one signed here and signedDays +
        // 2 is the one a new day must offer.
        const int signedDays = states().getSignCount();
        KvDailySignInfo& day = *app().getSignInfoByCode(signedDays + 1);
        ASSERT_TRUE(isDueToday(day));
        signIn(day);
        // A marker: it survives a restart on the same day and drops to 0 when the daily reset
        // runs.
        states().setCurRefreshCount(1);
        if (c.olderSaveWritten) {
            // Without these two times the loaded save looks like an older one. Moving the clock
            // before the flush then gives it its own date of writing.
            states().setLastResetTime(0);
            states().setLastSignTime(0);
            host_.setDate(c.olderSaveWritten);
        }
        ASSERT_TRUE(states().FlushGameData());
        app().setIsSystemDown(true);
        restartEngine();

        // The date changes after the engine's restart and before the game's start, so startGame is
        // what has to notice the new day.
        host_.setDate(c.now);
        startGame();
        const auto nextDayIsDue = [&] { return isDueToday(*app().getSignInfoByCode(signedDays + 2)); };
        EXPECT_EQ(states().getCurRefreshCount() == 0, c.newDay);
        EXPECT_EQ(nextDayIsDue(), c.newDay);

        // Another start on the same day changes neither.
        states().setCurRefreshCount(1);
        restartGame();
        EXPECT_EQ(states().getCurRefreshCount(), 1);
        // Nothing has signed in between the two starts, so a sign-in that was due is still due.
        EXPECT_EQ(nextDayIsDue(), c.newDay);
    }
}

} // namespace
} // namespace cliffhop
