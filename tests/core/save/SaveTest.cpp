/*
 * Checks that progress outlives restarts, damaged files, failed writes and kills. The fixture
 * flushes the game state into an encrypted zip, mdt.xml, whose earlier generation moves to
 * mdt_bak.xml, then ends the game, alters the folder and launches again. A launch returns a
 * failure text or nothing; after a good one the tests compare the loaded state and the files left
 * behind. Time is moved by hand, since the renewal of the backup and the names of damaged copies
 * depend on the clock. Tests that need a dying or less privileged process fork one and judge it by
 * its exit status or what it sent through a pipe.
 */
#include "core/SmallGame.h"
#include "core/save/GameDataMananger.h"
#include "core/save/zipUtility.h"
#include "engine/files/Files.h"
#include "kit/base/Deployment.h"
#include "support/Deadline.h"
#include "support/Seed.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace cliffhop {
namespace {

using testing::HasSubstr;

/// Seconds within which a copy of the game saves, or ends once killed.
constexpr double kFlushDeadline = 20;

// Gives the tests ways to make saves of a known content and to look into the files without going
// through the game.
class Save : public support::SmallGame {
protected:
    std::string documentIn(std::string_view file) const {
        // The app id is the password. A file that cannot be unpacked reads as an empty document,
        // so a search for an element in it fails instead of crashing.
        return unpackZip(folder_.path(file), deployment().appId).value_or("");
    }

    void saveCoins(int coins) {
        states().setMoney(coins);
        ASSERT_TRUE(states().FlushGameData());
    }

    /// Leaves `backup` coins in the backup and `current` in the save.
    void saveTwoGenerations(int backup, int current) {
        // The first flush writes `backup` to the save. Eleven seconds are just over the ten that
        // must pass between renewals, so the second flush moves that save to the backup before it
        // writes `current`.
        saveCoins(backup);
        host_.skipSeconds(11);
        saveCoins(current);
    }

    /// Starts the game on a save that holds these elements and is of today.
    void startWith(const std::string& elements) {
        killGame();
        // The caller's elements come first, and the first of two equal names counts. A test can
        // therefore override the defaults that follow, as the one with a fixed_code of 0 does.
        ASSERT_TRUE(
            packZip(folder_.path("mdt.xml"),
                    "<Root>" + elements +
                        "<is_first>false</is_first><fixed_code>1</fixed_code><update_day>15</update_day></Root>",
                    deployment().appId));
        ASSERT_EQ(launch(), std::nullopt);
    }

    /// The contents of the copies of that file that were kept aside as damaged, oldest first.
    std::vector<std::string> keptAside(const std::string& file) const {
        std::vector<std::string> contents;
        // The order is that of the names, which matches the age only while the dates in them rise.
        // Tests that turn the clock back have to compare without order.
        for (const std::string& name : folder_.names()) {
            if (name.starts_with(file + ".damaged-"))
                contents.push_back(folder_.read(name));
        }
        return contents;
    }

    // These double as exit codes of the forked copy, so they must stay within 0 to 255 and apart
    // from the -1 that stands for any other ending.
    enum Outcome { kSaved, kRefused, kKilled };

    /// Flushes in a copy of this process whose files cannot grow beyond `bytes`: there it dies, or its write fails.
    static int flushWithRoomFor(rlim_t bytes, bool dies) {
        // The limit and the signal handling change in the child alone; the test's own process must
        // still be able to write afterwards.
        const pid_t child = fork();
        if (child == 0) {
            // A write beyond the limit raises SIGXFSZ. The handler ends the child on the spot,
            // like a kill in mid-write; with the signal ignored, the write returns an error that
            // the game has to handle. The plus turns the lambda into a plain function pointer, so
            // that both branches have one type.
            std::signal(SIGXFSZ, dies ? +[](int) { _exit(kKilled); } : SIG_IGN);
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            // _exit skips destructors and exit handlers, so the child does not clean up the folder
            // that it shares with the test.
            _exit(states().FlushGameData() ? kSaved : kRefused);
        }
        const std::optional<int> status = support::reapWithin(child, kFlushDeadline);
        // -1 equals no Outcome, so a child that hangs or dies of a signal fails the caller's
        // comparison.
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }
};

TEST_F(Save, ProgressSurvivesARestartInTheStoredFormat) {
    states().setMoney(1500);
    states().setIsShake(false);
    states().setNetPlayerName("<A&B>");
    // Five billion does not fit 32 bits, so this and the upgrade time below show whether a time is
    // cut short on its way through the file.
    states().setLast7DaysTime(5'000'000'000);
    states().setCurTournamentState(TournamentState::Failed);
    states().addItemByCmd("10,25|11,1|20,2");
    KvStageDate& stage = tables().maps[0].stages[1];
    stage.setStageState(1);
    stage.setStageLevel(3);
    // Stored with six significant digits: 31.256789 becomes 31.2568, which the second round must
    // read and write unchanged.
    stage.setBestTime(31.256789f);
    tables().maps[0].lastStage = 2;
    tables().riders[1].setIsUnlocked(1);
    KvMotorUpgradeType& part = tables().motors[0].upgradeTypes[0];
    part.setCurLevel(2);
    part.setCurUpgradeLevel(3);
    part.setCurUpgradeTime(5'000'000'000);
    tables().dailyMissions[0].setCurSchedule(3);
    tables().activenessAwards[1].setIsFinished(1);
    tables().integralAwards[0].setIsFinished(0);
    tables().signInDays[0].setIsFinished(1);
    tables().tournaments[0].setCurSchedule(4);
    accept(kBuyParts).setCurSchedule(1);

    // The second round stores what the first has read back.
    for (int round = 0; round < 2; ++round) {
        // Nothing is flushed by hand, so the restart itself has to save the progress set above.
        restartGame();
        const std::string document = documentIn("mdt.xml");
        EXPECT_THAT(document, testing::StartsWith("<?1.0?>\n<Root>\n    <"));
        for (const char* element : {
                 "<money>1500<",
                 "<is_shake>false<",
                 "<net_player_name>&lt;A&amp;B&gt;<",
                 "<last_7days_dt>5000000000.000000<",
                 "<stage_state_2>-1<",
                 "<last_stage_1>2<",
                 "<stage_datas_1>0,0,0,0,0;1,1,3,31.2568,0;2,-1,0,0,0<",
                 "<motoparts_items>10,25|11,1<",
                 "<motolantu_items>20,2<",
                 "<rider_datas>0,0|1,1<",
                 "<motor_state_1>1<",
                 "<moto_datas_1>1,2,3,5000000000<",
                 "<dailyMission>2,3|10,0<",
                 "<dailymissionaward>25,-1|50,1|75,-1|100,-1<",
                 "<mission_award>5,0|8,-1|15,-1|25,-1<",
                 "<cur_missionInfo>6,1,0<",
                 "<daily_signinfo>1,1<",
                 "<tournament_data>1,4,0<",
                 "<tournament_state>1<",
             })
            EXPECT_THAT(document, HasSubstr(element)) << "round " << round;
    }
    // One launch by the fixture and one for each of the two restarts.
    EXPECT_EQ(states().getLaunchCount(), 3);
    EXPECT_EQ(tables().motors[0].getCurMaxSpeed(), 130);
    EXPECT_EQ(tables().dailyMissions[0].getIsFinished(), 1);
    // Compares pointers: the active mission must be the entry of the table itself and not a copy,
    // or progress would be counted on the wrong object.
    EXPECT_EQ(states().getActiveMission(), app().getCurMissionInfoByCode(kBuyParts));
}

TEST_F(Save, ASaveThatAnotherZipWriterMadeIsRead) {
    killGame();
    folder_.write("doc", "<?1.0?><Root><money>4321</money><is_first>false</is_first></Root>");
    // zip adds to an archive that already exists, so the old save goes first. The entry is called
    // doc, which shows that the reader does not depend on the entry's name.
    const std::string zip =
        fmt::format("cd '{}' && rm -f mdt.xml && zip -q -P '{}' mdt.xml doc", folder_.path(), deployment().appId);
    ASSERT_EQ(std::system(zip.c_str()), 0);
    ASSERT_EQ(launch(), std::nullopt);
    EXPECT_EQ(states().getMoney(), 4321);
}

TEST_F(Save, TheNewestFiftyMultiplayerGamesAreKept) {
    // One game more than the limit, so that exactly the oldest, id 1, has to go.
    for (int id = 1; id <= 51; ++id) {
        const auto game = make<KvMultiGameRecord>();
        game->gameId = id;
        // Commas and semicolons also separate fields and entries in stored lists. An id that holds
        // them must not split its record, or the count after the restart would differ from 50.
        game->opponentFileId = "a,b;c";
        states().recordNetGameInfo(game);
    }
    restartGame();
    EXPECT_EQ(states().netGameRecords().size(), 50u);
    EXPECT_EQ(states().getTagGameRecord(1), nullptr);
    EXPECT_EQ(states().getTagGameRecord(51)->status, KvMultiGameRecord::kStored);

    // Fixes the order of the fields: the record is read, checked by two of them, and must come
    // back out character for character.
    const std::string games = "<net_game_rcds>7,1,1,2,Bo,4,2026,1,15,500,10,2,theirs,ours,5,3</net_game_rcds>";
    startWith(games);
    EXPECT_EQ(app().getMultiGameRecord(7)->result, GameOutcome::Defeat);
    EXPECT_EQ(app().getMultiGameRecord(7)->ownFileId, "ours");
    restartGame();
    EXPECT_THAT(documentIn("mdt.xml"), HasSubstr(games));
}

TEST_F(Save, OddValuesFallBackAndUnknownRecordsAreSkipped) {
    // Each list mixes entries that name nothing known, or are too short, with one good entry at
    // its end. Reading must go on past the odd ones: stage 1 is finished, the motor's first part
    // reaches level 1 for a speed of 110, and rider 1 is unlocked.
    startWith("<is_music>1</is_music><is_sound/><money>many</money><last_bonus_time>1e300</last_bonus_time>"
              "<stage_datas_1>9,1,3,1,1;-1,1;1,1</stage_datas_1><moto_datas_1>0,3;7,3;1,1</moto_datas_1>"
              "<rider_datas>|8,1|1,1</rider_datas><cur_missionInfo>99,0,0</cur_missionInfo>");
    // The text "1" does not count as true, whereas the empty is_sound keeps its default, which is
    // on.
    EXPECT_FALSE(states().getIsMusic());
    EXPECT_TRUE(states().getIsSound());
    EXPECT_EQ(states().getMoney(), 0);
    // The save names no gas at all, so this is the default for a save without it.
    EXPECT_EQ(states().getCurGas(), 10);
    EXPECT_GT(states().getLastBonusTime(), 0);
    EXPECT_TRUE(tables().maps[0].stages[1].isFinished());
    EXPECT_EQ(tables().motors[0].getCurMaxSpeed(), 110);
    EXPECT_EQ(states().getActiveMission(), nullptr);
    EXPECT_FALSE(tables().riders[1].isLocked());
    // The first rider and the first motor are open even though the save does not mention them, so
    // the player can always ride.
    EXPECT_FALSE(tables().riders[0].isLocked() || tables().motors[0].isLocked());
}

TEST_F(Save, CountsAreReadWithinTheLimitsThatTheGameKeeps) {
    const struct {
        const char* key;
        int saved;
        // A pointer to the getter lets one loop check every row. A new counter needs a row with a
        // value outside its limits and the value that the game should show instead.
        int (GameStates::*read)() const;
        int loaded;
    } cases[] = {
        {"money", -5, &GameStates::getMoney, 0},
        {"diamond", -3, &GameStates::getDiamond, 0},
        {"cur_gas", -2, &GameStates::getCurGas, 0},
        {"max_gas", 0, &GameStates::getMaxGas, 30},
        {"cur_7days", -4, &GameStates::getCur7Days, 0},
        {"cur_actived", 150, &GameStates::getCurActived, 100},
        {"cur_integral", -1, &GameStates::getCurIntegral, 0},
        {"cur_challengeCount", 9, &GameStates::getCurChalegeCount, 5},
        {"cur_refresh", -2, &GameStates::getCurRefreshCount, 0},
        {"no_boost", -3, &GameStates::getNOBoost, 0},
        {"cur_level", -5, &GameStates::getCurLevel, 1},
        {"cur_exp", -7, &GameStates::getCurExp, 0},
        {"Sign_Count", -1, &GameStates::getSignCount, 0},
        {"week_card", -2, &GameStates::getWeekCardDays, 0},
        {"month_card", -2, &GameStates::getMonthCardDays, 0},
        {"challenge_Game", -10, &GameStates::getCurChallengeGame, 0},
        {"launch_count", -9, &GameStates::getLaunchCount, 1}, // and one more at every start
        {"teach_index", -1, &GameStates::getTeachIndex, 0},
        {"m_sum_getjewels", -1, &GameStates::getSumGetJewels, 0},
        {"m_sum_getcoins", -1, &GameStates::getSumGetCoins, 0},
        {"m_sum_getcoins_by_stage", -1, &GameStates::getSumGetCoinsByStage, 0},
        {"m_sum_getcoins_by_sell", -1, &GameStates::getSumGetCoinsBySell, 0},
        {"m_sum_getcoins_by_mgame", -1, &GameStates::getSumGetCoinsByMgame, 0},
        {"m_sum_costcoins_in_motor", -1, &GameStates::getSumCostCoinsInMotor, 0},
        {"m_sum_costcoins_in_rider", -1, &GameStates::getSumCostCoinsInRider, 0},
        {"m_sum_costcoins_in_upgrade", -1, &GameStates::getSumCostCoinsInUpgrade, 0},
        {"m_sum_getjewels_by_lw", -1, &GameStates::getSumGetJewelsByLW, 0},
        {"m_sum_getcoins_by_store", -1, &GameStates::getSumGetCoinsByStore, 0},
    };
    std::string elements;
    // The key is used twice by its index, so the first row gives <money>-5</money>.
    for (const auto& count : cases)
        elements += fmt::format("<{0}>{1}</{0}>", count.key, count.saved);
    startWith(elements);
    // The second round reads what the first saved back.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [key, saved, read, loaded] : cases) {
            // The count starts from 0 instead of -9, so the first launch shows 1 and the second 2.
            // The other values must not move between rounds.
            const int starts = key == std::string_view("launch_count") ? round : 0;
            EXPECT_EQ((states().*read)(), loaded + starts) << key << " in round " << round;
        }
        restartGame();
    }
    // The corrected value is what gets stored; the -5 does not stay in the file behind a getter
    // that hides it.
    EXPECT_THAT(documentIn("mdt.xml"), HasSubstr("<money>0<"));

    // Only a tank below 1 is replaced: a save without one has the default.
    startWith("<max_gas>1</max_gas>");
    EXPECT_EQ(states().getMaxGas(), 1);
    startWith("");
    // The two fallbacks differ: a stored 0 became 30 in the table above, while a missing element
    // gives 10.
    EXPECT_EQ(states().getMaxGas(), 10);
}

TEST_F(Save, OnlyASaveWithoutProgressStartsANewPlayer) {
    const std::string progress = "<money>41770</money><diamond>1060</diamond><stage_datas_1>1,1,3,20,0</stage_datas_1>";
    // Whether a start is a first one depends on is_first and on the progress together. A missing
    // or empty flag beside progress keeps the player. A true flag beside progress starts anew, but
    // the old file must be kept aside. Without progress there is nothing to keep.
    const struct {
        std::optional<std::string> document;
        bool newPlayer;
        bool keptAside;
    } cases[] = {
        {"<Root>" + progress + "</Root>", false, false},
        {"<Root><is_first/>" + progress + "</Root>", false, false},
        {"<Root><is_first>true</is_first>" + progress + "</Root>", true, true},
        {"<Root><is_first>true</is_first></Root>", true, false},
        {"<Root/>", true, false},
        {std::nullopt, true, false},
    };
    const auto welcomes = [this] {
        // The recorded calls pile up over all cases, so the loop below compares the counts before
        // and after one launch.
        return std::ranges::count_if(host_.calls, [](auto& call) { return call.starts_with("trackEvent(new_user,"); });
    };
    for (const auto& [document, newPlayer, keptAsideFirst] : cases) {
        SCOPED_TRACE(document.value_or("no save"));
        killGame();
        // Clears the backup and the copies kept aside by the case before; either would change what
        // this launch finds.
        for (const std::string& name : folder_.names())
            removeFile(folder_.path(name));
        if (document) {
            ASSERT_TRUE(packZip(folder_.path("mdt.xml"), *document, deployment().appId));
        }
        const std::string before = folder_.read("mdt.xml");
        const auto welcomed = welcomes();

        ASSERT_EQ(launch(), std::nullopt);
        EXPECT_EQ(states().getMoney(), newPlayer ? 0 : 41770);
        EXPECT_EQ(states().getDiamond(), newPlayer ? 0 : 1060);
        // The two must be opposites: the stage is finished exactly when the player is not new.
        EXPECT_NE(tables().maps[0].stages[1].isFinished(), newPlayer);
        EXPECT_EQ(welcomes() - welcomed, newPlayer ? 1 : 0);
        // The copy must equal the old file byte for byte, still packed, so that it could be put
        // back.
        EXPECT_EQ(keptAside("mdt.xml"), keptAsideFirst ? std::vector{before} : std::vector<std::string>{});
    }
}

TEST_F(Save, AnOlderDataVersionDropsTheMissionProgress) {
    // This fixed_code stands before the one that startWith adds, and wins. Only the mission
    // progress is tied to the data version; the coins must survive.
    startWith("<fixed_code>0</fixed_code><dailyMission>2,2</dailyMission><money>7</money>");
    EXPECT_EQ(tables().dailyMissions[0].getCurSchedule(), 0);
    EXPECT_EQ(states().getFixedCode(), 1);
    EXPECT_EQ(states().getMoney(), 7);
}

TEST_F(Save, TheBackupIsRenewedAtMostEveryTenSeconds) {
    saveCoins(1);
    EXPECT_FALSE(fileExists(folder_.path("mdt_bak.xml")));
    // The 2 coins move to the backup after 11 seconds. The save of 4 comes exactly 10 seconds
    // later, which is not yet enough: a renewal there would leave 3 in the backup.
    saveTwoGenerations(2, 3);
    host_.skipSeconds(10);
    saveCoins(4);
    EXPECT_THAT(documentIn("mdt_bak.xml"), HasSubstr("<money>2<"));
    EXPECT_THAT(documentIn("mdt.xml"), HasSubstr("<money>4<"));
}

TEST_F(Save, ADamagedSaveGivesWayToItsBackup) {
    const std::string path = folder_.path("mdt.xml");
    // In turn: an empty file, one cut off, one with four bytes changed, one packed with another
    // password, a sound archive whose document has no root, and no file at all.
    const std::function<void()> damages[] = {
        [&] { folder_.write("mdt.xml", ""); },
        [&] { folder_.write("mdt.xml", folder_.read("mdt.xml").substr(0, 200)); },
        [&] { folder_.write("mdt.xml", folder_.read("mdt.xml").replace(100, 4, "oops")); },
        [&] { ASSERT_TRUE(packZip(path, documentIn("mdt.xml"), "another.App")); },
        [&] { ASSERT_TRUE(packZip(path, "<?1.0?>", deployment().appId)); },
        [&] { removeFile(path); },
    };
    // The backup holds 101, 102 and so on, a new amount in each round, so a value left from an
    // earlier round cannot pass for the right one.
    for (int backup = 100; const auto& damage : damages) {
        saveTwoGenerations(++backup, 7);
        killGame();
        damage();
        ASSERT_EQ(launch(), std::nullopt);
        EXPECT_EQ(states().getMoney(), backup);
        // The damaged file has left its place by the end of the launch, so that the next renewal
        // cannot carry it over the good backup.
        EXPECT_FALSE(fileExists(path));
    }
}

TEST_F(Save, WithBothDamagedTheGameStartsAfresh) {
    saveTwoGenerations(1, 2);
    killGame();
    folder_.write("mdt.xml", "junk");
    folder_.write("mdt_bak.xml", "old junk");
    ASSERT_EQ(launch(), std::nullopt);
    EXPECT_EQ(states().getMoney(), 0);
    // A new player's gas, unlike the 10 of a save that lacks the element. It shows that a fresh
    // start was made and not an empty save loaded.
    EXPECT_EQ(states().getCurGas(), 30);
    EXPECT_FALSE(fileExists(folder_.path("mdt_bak.xml")));
    EXPECT_EQ(keptAside("mdt.xml"), std::vector<std::string>{"junk"});
    EXPECT_EQ(keptAside("mdt_bak.xml"), std::vector<std::string>{"old junk"});
}

TEST_F(Save, ADamagedSaveIsKeptAsideUnderItsDateAndOnlyTheLatestFewStay) {
    std::vector<std::string> damaged;
    // Two rounds more than are kept, so that the oldest copies have to be dropped.
    for (int round = 0; round < GameDataMananger::kDamagedKept + 2; ++round) {
        saveTwoGenerations(1, 2);
        killGame();
        damaged.push_back(fmt::format("damaged in round {}", round));
        folder_.write("mdt.xml", damaged.back());
        // An hour between the rounds gives each copy a date of its own. The time is read after the
        // skip and before the launch, because the launch puts it into the name.
        host_.skipSeconds(3600);
        const DateTime now;
        ASSERT_EQ(launch(), std::nullopt);
        EXPECT_EQ(states().getMoney(), 1);
        const std::string aside =
            fmt::format("mdt.xml.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(),
                        now.local().tm_hour, now.local().tm_min, now.local().tm_sec);
        EXPECT_EQ(folder_.read(aside), damaged.back());
        EXPECT_THAT(log_, testing::Contains(HasSubstr("kept as " + folder_.path(aside))));
    }
    damaged.erase(damaged.begin(), damaged.end() - GameDataMananger::kDamagedKept);
    EXPECT_EQ(keptAside("mdt.xml"), damaged);

    // Copies that a clock set years ahead dated later never push out the one just kept.
    for (const char* later : {"20991231-235959", "20991231-235959-2", "20991231-235959-3"})
        folder_.write(fmt::format("mdt.xml.damaged-{}", later), "from a clock set ahead");
    // The copies from 2099 already fill the quota and sort behind today's. If the highest dates
    // were kept, the new copy would be the first to go.
    for (int round = 0; round < 2; ++round) {
        saveTwoGenerations(1, 2);
        killGame();
        folder_.write("mdt.xml", fmt::format("damaged in late round {}", round));
        ASSERT_EQ(launch(), std::nullopt);
        EXPECT_THAT(keptAside("mdt.xml"), testing::Contains(fmt::format("damaged in late round {}", round)));
        EXPECT_EQ(keptAside("mdt.xml").size(), GameDataMananger::kDamagedKept);
    }
}

TEST_F(Save, TheCopiesKeptAsideLastStayHoweverTheClockGoes) {
    // The seconds are relative to the copy before. Copies of one second need a number after the
    // date, and as text "-10" sorts before "-2"; the twelve copies check that age is not judged by
    // plain name order.
    const struct {
        const char* clock;
        std::vector<int> secondsBefore; ///< each copy
    } cases[] = {
        {"set back", {0, -3600, -3600, -86400, -1, -1}},
        {"within one second", {0, 0, 0, 0, 0, 0}},
        {"past ten in one second", std::vector(12, 0)},
        {"back and forth", {0, 3600, -7200, 0, 5, -1, 86400, -86400, 0}},
    };
    for (const auto& [clock, secondsBefore] : cases) {
        SCOPED_TRACE(clock);
        for (const std::string& name : folder_.names())
            removeFile(folder_.path(name));
        std::vector<std::string> damaged;
        for (const int seconds : secondsBefore) {
            killGame();
            host_.skipSeconds(seconds);
            damaged.push_back(fmt::format("copy {}", damaged.size() + 1));
            folder_.write("mdt.xml", damaged.back());
            ASSERT_EQ(launch(), std::nullopt);
            // After two copies both must be there; after five, copies 3, 4 and 5.
            const auto latest = std::vector(damaged.end() - std::min<int>(damaged.size(), 3), damaged.end());
            ASSERT_THAT(keptAside("mdt.xml"), testing::UnorderedElementsAreArray(latest)) << damaged.back();
        }
    }
}

TEST_F(Save, AnOddNameBesideTheCopiesStopsNothing) {
    // One that cannot be looked at, and one that looks like a copy but is no copy that the game makes.
    const DateTime now;
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(),
                                          now.local().tm_hour, now.local().tm_min, now.local().tm_sec);
    const std::string loop = folder_.path("mdt.xml.damaged-" + stamp);
    // A link to itself fails with an error whenever it is followed. It also takes the name that a
    // copy made in this second would get, so the launch has to find another.
    std::filesystem::create_symlink(loop, loop);
    folder_.write("mdt.xml.damaged-notes", "the player's");
    for (int round = 0; round < 4; ++round) {
        killGame();
        folder_.write("mdt.xml", "damaged");
        ASSERT_EQ(launch(), std::nullopt);
    }
    // The loop has a copy's name, and went with the oldest.
    EXPECT_EQ(keptAside("mdt.xml"), (std::vector<std::string>{"damaged", "damaged", "damaged", "the player's"}));
}

TEST_F(Save, ADataFolderThatCannotBeListedStopsTheStartAndIsLeftAsItIs) {
    saveTwoGenerations(1, 2);
    folder_.write("mdt.xml.1.tmp", "left by a kill");
    killGame();
    const std::vector<std::string> before = folder_.names();
    // Its player may write and open files in it, but not list them: root lists any folder, and plays as an account
    // of no rights then.
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || chown(folder_.path().c_str(), 65534, 65534) == 0);
    // Write and search without read: files can be opened by their names, but the folder cannot be
    // listed.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0300), 0);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    // Rights given up with setuid cannot be taken back, so a child plays the game and the test
    // keeps its own.
    const pid_t player = fork();
    if (player == 0) {
        // The group has to change first, since after setuid the process may no longer change it.
        if (root && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(1);
        const std::string failure = launch().value_or("started");
        _exit(write(said[1], failure.data(), failure.size()) == std::ssize(failure) ? 0 : 1);
    }
    // While the parent holds the writing end open, a read from a pipe that stayed empty would wait
    // forever instead of reporting its end.
    close(said[1]);
    const std::optional<int> status = support::reapWithin(player, kFlushDeadline);
    // The rights return before the status is judged, so that a failed assertion does not leave a
    // folder that cannot be listed or removed.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0700), 0);
    ASSERT_TRUE(!root || chown(folder_.path().c_str(), 0, 0) == 0);
    ASSERT_EQ(status, 0);
    std::string failure(300, '\0');
    // A failed read returns -1, which becomes an empty text and then fails the comparison below.
    failure.resize(std::max<ssize_t>(read(said[0], failure.data(), failure.size()), 0));
    close(said[0]);
    EXPECT_EQ(failure, "cannot read the data folder " + folder_.path() + ": Permission denied");
    // Even the leftover of a kill stays, since a folder that cannot be listed must not be changed
    // in any way.
    EXPECT_EQ(folder_.names(), before);
}

TEST_F(Save, ASaveOrBackupThatCannotBeOpenedStopsTheStartAndIsLeftAsItIs) {
    for (const std::string file : {"mdt.xml", "mdt_bak.xml"}) {
        SCOPED_TRACE(file);
        saveTwoGenerations(1, 2);
        killGame();
        const std::string before = folder_.read("mdt.xml") + folder_.read("mdt_bak.xml");
        // A folder in the file's place cannot be opened as a file, not even by root.
        const std::string path = folder_.path(file);
        ASSERT_TRUE(renameFile(path, path + ".real"));
        std::filesystem::create_directory(path);

        EXPECT_THAT(launch(), testing::Optional(testing::AllOf(HasSubstr(path), HasSubstr("Is a directory"))));
        // Enough time passes for a renewal of the backup, so a save made while the game ends would
        // show up in either file.
        host_.skipSeconds(11);
        restartEngine(); // The game ends as it does after a start that failed.
        std::filesystem::remove(path);
        ASSERT_TRUE(renameFile(path + ".real", path));
        EXPECT_EQ(folder_.read("mdt.xml") + folder_.read("mdt_bak.xml"), before);
        EXPECT_EQ(keptAside(file), std::vector<std::string>{});

        ASSERT_EQ(launch(), std::nullopt);
        // The untouched save is loaded and not the backup with its 1 coin: a file that could not
        // be opened does not count as damaged.
        EXPECT_EQ(states().getMoney(), 2);
    }
}

TEST_F(Save, AStoreThatCouldNotOpenTheBackupSavesNothingOverTheSave) {
    saveTwoGenerations(1, 2);
    killGame();
    const std::string before = folder_.read("mdt.xml");
    const std::string backup = folder_.path("mdt_bak.xml");
    removeFile(backup);
    std::filesystem::create_directory(backup);
    ASSERT_NE(launch(), std::nullopt);

    // The failed start leaves a store without the player's progress. A save from it would put that
    // in place of the 2 coins, so saveDataFile has to refuse even with new data and the waiting
    // time over.
    saveStore().setIntegerForKey("money", 9);
    host_.skipSeconds(11);
    EXPECT_FALSE(saveStore().saveDataFile());
    EXPECT_EQ(folder_.read("mdt.xml"), before);
}

TEST_F(Save, ASoundArchiveWithAPlainEntryIsReadAndSavedEncrypted) {
    killGame();
    const std::string path = folder_.path("mdt.xml");
    // Packed without a password. Such a save is accepted, but the flush below must encrypt it
    // again.
    ASSERT_TRUE(packZip(path, "<?1.0?><Root><money>4321</money><is_first>false</is_first></Root>"));
    ASSERT_EQ(launch(), std::nullopt);
    EXPECT_EQ(states().getMoney(), 4321);
    ASSERT_TRUE(states().FlushGameData());
    // Without the password the file can no longer be unpacked, which proves that the entry is
    // encrypted now.
    EXPECT_EQ(unpackZip(path), std::nullopt);
    EXPECT_THAT(documentIn("mdt.xml"), HasSubstr("<money>4321<"));
}

TEST_F(Save, TheNextStartRemovesWhatKilledWritesLeftAndNothingElse) {
    killGame();
    // A writer that has ended, and one that still runs, as a copy of the game that is starting does.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    // The child has to be reaped as well: until then its process id still counts as in use, and
    // its files would look like those of a running writer.
    ASSERT_TRUE(support::reapWithin(ended, kFlushDeadline));
    // The parent of the test is sure to be running, so its id stands for a writer that may still
    // finish its file.
    const pid_t running = getppid();
    const std::vector<std::string> leftovers = {fmt::format("mdt.xml.{}.tmp", ended),
                                                fmt::format("KvUserData.xml.{}.tmp", ended),
                                                fmt::format("last_join.rcd.{}.tmp", ended)};
    for (const std::string& name : leftovers)
        folder_.write(name, "half a file");
    // Each name breaks one rule of a leftover: no process id, an id with a letter or a sign,
    // another ending, no file name before the id, or an id that is still in use.
    const std::vector<std::string> others = {"mdt.xml.tmp",
                                             "mdt.xml.12a.tmp",
                                             fmt::format("notes.{}.txt", ended),
                                             fmt::format(".{}.tmp", ended),
                                             "mdt.xml.-4.tmp",
                                             fmt::format("mdt.xml.{}.tmp", running),
                                             fmt::format(".probe.{}.tmp", running)};
    for (const std::string& name : others)
        folder_.write(name, "kept");
    // The name fits the pattern, but a folder is not a file that a write left behind.
    std::filesystem::create_directory(folder_.path("a_folder.5.tmp"));

    ASSERT_EQ(launch(), std::nullopt);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fileExists(folder_.path(name))) << name;
    for (const std::string& name : others)
        EXPECT_EQ(folder_.read(name), "kept") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder_.path("a_folder.5.tmp")));
}

TEST_F(Save, AKillOrAFullDiskLeavesTheOldProgressOrTheNew) {
    for (const bool rotates : {false, true}) {
        for (const bool dies : {false, true}) {
            for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{500}, rlim_t{1} << 20}) {
                SCOPED_TRACE(testing::Message() << "rotates " << rotates << ", dies " << dies << ", room " << room);
                saveTwoGenerations(1, 2);
                // With the skip the flush also renews the backup, so the failure strikes while two
                // files are being replaced; without it only the save is at stake.
                host_.skipSeconds(rotates ? 11 : 0);
                states().setMoney(3);
                // The save is larger than 500 bytes, so that room stops it midway, 0 and 1 stop it
                // at its start, and 1 MiB lets it finish.
                const bool fits = room > 500;
                EXPECT_EQ(flushWithRoomFor(room, dies), fits ? kSaved : dies ? kKilled : kRefused);

                // Ends the test's own game, which holds 3 coins in memory, without saving them;
                // the launch then sees what the child left on disk.
                killGame();
                ASSERT_EQ(launch(), std::nullopt);
                // Never the 1 of the backup: a save that fails must leave the one before it in
                // place.
                EXPECT_EQ(states().getMoney(), fits ? 3 : 2);
            }
        }
    }
}

/// The number of kills; CLIFFHOP_SAVE_KILLS asks for a longer run.
int killsToTry() {
    const char* asked = std::getenv("CLIFFHOP_SAVE_KILLS");
    return asked ? std::atoi(asked) : 50;
}

TEST_F(Save, KilledAtRandomMomentsWhileSavingTheNextStartHasTheLastSaveOrTheOneBefore) {
    // The seed appears in the message of a failure, so the same delays can be asked for again.
    const unsigned seed = support::testSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 40'000);

    const int kills = killsToTry();
    int saved = states().getMoney();
    for (int round = 0; round < kills; ++round) {
        // Reports that were written before the kill stay readable in the pipe, so the test knows
        // which saves the child had completed.
        int acknowledged[2];
        ASSERT_EQ(pipe(acknowledged), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Saves ever higher amounts, now and then also renewing the backup, and reports each saved one.
            close(acknowledged[0]);
            for (int coins = saved + 1;; ++coins) {
                states().setMoney(coins);
                if (coins % 3 == 0)
                    host_.skipSeconds(11);
                // An int is small enough for a pipe to take it whole or not at all, so the parent
                // never reads half a number. A failed save ends the child by itself, which the
                // check of its status below tells from the kill.
                if (!states().FlushGameData() || write(acknowledged[1], &coins, sizeof coins) != sizeof coins)
                    _exit(1);
            }
        }
        // Otherwise the loop that reads the reports would never see the end of the pipe.
        close(acknowledged[1]);
        usleep(microseconds(random));
        kill(child, SIGKILL);
        const std::optional<int> status = support::reapWithin(child, kFlushDeadline);
        ASSERT_TRUE(status) << "the saving copy outlived its kill in round " << round;
        ASSERT_TRUE(WIFSIGNALED(*status)) << "the saving copy stopped by itself in round " << round;

        // Stays at the amount of the round before if the kill came ahead of the first report.
        int last = saved;
        for (int coins = 0; read(acknowledged[0], &coins, sizeof coins) == sizeof coins;)
            last = coins;
        close(acknowledged[0]);

        killGame();
        ASSERT_EQ(launch(), std::nullopt) << "in round " << round;
        for (const std::string& name : folder_.names())
            ASSERT_FALSE(name.ends_with(".tmp")) << "round " << round << " left " << name;
        // The save that was under way may have been finished before its report.
        const int money = states().getMoney();
        // If 12 was the last report, 12 or 13 may be loaded. Less would mean a lost save, more
        // would mean an amount that was never under way.
        ASSERT_TRUE(money == last || money == last + 1)
            << "round " << round << ": " << money << " coins, but " << last << " had been saved";
        // The next child counts on from what was loaded, so the amounts rise over all rounds and
        // an old file cannot pass for a new one.
        saved = money;
    }
    // Guards the test itself: if the kills came before any save, the checks above would pass
    // without having tried anything.
    EXPECT_GT(saved, kills) << "most copies should have saved at least once";
}

TEST_F(Save, AFailedSaveIsLoggedWithItsReason) {
    // A file in the folder's place makes every path below it fail with "Not a directory", for root
    // as well. The restart is needed for the new setting to take effect.
    config_.writableFolder = folder_.write("a_file_not_a_folder", "");
    restartGame();
    EXPECT_FALSE(states().FlushGameData());
    EXPECT_THAT(log_, testing::Contains(HasSubstr("could not be saved to " + folder_.path("a_file_not_a_folder") +
                                                  "/mdt.xml: Not a directory")));
}

TEST_F(Save, AnEmptyEssentialTableStopsTheStartAndTouchesNothing) {
    saveTwoGenerations(1, 2);
    killGame();
    const auto contents = [this] { return folder_.read("mdt.xml") + folder_.read("mdt_bak.xml"); };
    const std::string before = contents();

    for (const std::string table : {"md.dat", "motors.dat", "riders.dat"}) {
        const std::string rows = assets_.read(table);
        writeTable(table, "");
        // The failure must name the table at fault. Only one is empty at a time, because its rows
        // are put back at the end of the round.
        EXPECT_THAT(launch(), testing::Optional(HasSubstr(table)));
        // Time for a renewal, the move to the background and the end of the engine are all
        // occasions to save; none may write the state of a start that failed.
        host_.skipSeconds(11);
        engine_->enterBackground();
        restartEngine();
        EXPECT_EQ(contents(), before);
        assets_.write(table, rows);
    }
}

} // namespace
} // namespace cliffhop
