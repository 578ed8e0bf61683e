/*
 * Talks to a running server as several players and checks the life of a challenge. The creator
 * finishes and uploads a race, which puts it on the list; another player joins, confirms, finishes
 * and uploads, and the result is settled. A status above 8 means settled, and until then the
 * creator gets no challenger file. Deadlines are tested by moving the shared clock, now, to one
 * second before a limit and then onto it. The later tests cover refused input, the names that are
 * passed on, and the cost of listing in a large database.
 */
#include "Harness.h"

#include "server/Refusal.h"
#include "server/store/Challenges.h"

#include <fmt/core.h>

#include <sqlite3.h>

#include <latch>
#include <thread>

namespace server::test {
namespace {

using namespace testing;

class Challenge : public ServerTest {
protected:
    Player ann = player("Ann");
    // The apostrophe takes the name through the database statements. Results show it as OBob.
    Player bob = player("O'Bob");
    Player eve = player("Eve");
};

TEST_F(Challenge, IsCreatedListedRacedAndSettled) {
    ASSERT_TRUE(ann.call("preparegame").ok());
    const std::string game = ann.offer(31250, 1, 11, 1260);
    // Minutes may vary but seconds must read 00, so times are given to the minute.
    const auto today = MatchesRegex("2026-01-1[56]T..:..:00");
    EXPECT_THAT(bob.list().rows,
                ElementsAre(UnorderedElementsAre(
                    Pair("game_id", game), Pair("create_time", today), Pair("creater_image", "2"),
                    Pair("creater_name", "Ann"), Pair("creater_info", "4,1,5"), Pair("creater_level", "7"),
                    Pair("difficulty", "1"), Pair("scene_id", "11"), Pair("bet", "1260"))));

    // Joining returns both file ids: one to download the creator's race, one to upload the
    // challenger's own.
    const Reply files = bob.join(game);
    EXPECT_EQ(download(port, files["creater_file"]).body, "the race of Ann");
    ASSERT_TRUE(bob.confirm(game).ok());
    EXPECT_LE(std::stoi(ann.result(game)["status"]), 8);
    EXPECT_EQ(ann.result(game)["challenger_file"], "");

    ASSERT_TRUE(bob.finish(game, 29000).ok());
    ASSERT_TRUE(upload(port, files["challenger_file"], "the race of Bob"));
    now += kSecondsToFinish;
    // An unknown id is skipped and a repeated one gives a single row.
    EXPECT_THAT(ann.result("777," + game + "," + game).rows,
                ElementsAre(UnorderedElementsAre(
                    Pair("game_id", game), Pair("bet", "1260"), Pair("creater_score", "31250"),
                    Pair("challenger_score", "29000"), Pair("status", "9"), Pair("challenger_image", "2"),
                    Pair("challenger_name", "OBob"), Pair("challenger_level", "7"), Pair("challenger_driver", "4"),
                    Pair("challenger_file", files["challenger_file"]), Pair("update_time", today))));
    // Eve took no part, so she gets no row, and no error either.
    EXPECT_THAT(eve.result(game).rows, IsEmpty());
}

TEST_F(Challenge, IsOfferedOnceFinishedAndUploadedAndNeverToItsCreator) {
    // Each game lacks one half: the first is uploaded but not finished, the second finished but
    // not uploaded. Neither may be listed or joined until the other half arrives.
    const Reply uploaded = ann.create();
    const Reply finished = ann.create();
    ASSERT_TRUE(upload(port, uploaded["creater_file"], "race"));
    ASSERT_TRUE(ann.finish(finished["game_id"], 1000).ok());
    EXPECT_THAT(bob.list().rows, IsEmpty());
    EXPECT_FALSE(bob.join(uploaded["game_id"]).ok());
    EXPECT_FALSE(bob.join(finished["game_id"]).ok());

    ASSERT_TRUE(ann.finish(uploaded["game_id"], 1000).ok());
    ASSERT_TRUE(upload(port, finished["creater_file"], "race"));
    EXPECT_THAT(bob.list().rows, SizeIs(2));
    EXPECT_THAT(ann.list().rows, IsEmpty());
    EXPECT_FALSE(ann.join(finished["game_id"]).ok());
}

TEST_F(Challenge, ListIsFilteredAndNewestFirst) {
    ann.offer(1000, 0, 10, 300);
    ann.offer(1000, 1, 10, 1100);
    ann.offer(1000, 1, 12, 2700);
    EXPECT_THAT(bob.list().column("bet"), ElementsAre("2700", "1100", "300"));
    // The arguments are difficulty, scene, lowest bet, highest bet and count, and -1 switches a
    // filter off. The range 301 to 2699 leaves out the bets of 300 and 2700 by one each.
    EXPECT_THAT(bob.list(1).column("bet"), ElementsAre("2700", "1100"));
    EXPECT_THAT(bob.list(-1, 10).column("bet"), ElementsAre("1100", "300"));
    EXPECT_THAT(bob.list(1, 10).column("bet"), ElementsAre("1100"));
    EXPECT_THAT(bob.list(-1, -1, 301, 2699).column("bet"), ElementsAre("1100"));
    EXPECT_THAT(bob.list(-1, -1, -1, -1, 1).column("bet"), ElementsAre("2700"));
    // Games offered under another version code are not listed.
    const char* newer = R"("ver_code":4,"difficulty":-1,"scene_id":-1,"bet_min":-1,"bet_max":-1,"count":30)";
    EXPECT_THAT(bob.call("gamelist", newer).rows, IsEmpty());
}

TEST_F(Challenge, OfManySimultaneousJoinsExactlyOneWins) {
    constexpr int kRivals = 24;
    const std::string game = ann.offer();
    // Holds the threads until all 24 have arrived, so that their joins compete.
    std::latch gate(kRivals);
    std::atomic<int> winners = 0;
    std::vector<std::jthread> rivals;
    for (int i = 0; i < kRivals; ++i) {
        // The player is registered here, on the main thread, before the new thread starts. Just
        // the join is left to the race.
        rivals.emplace_back([&, rival = player("Rival")] {
            gate.arrive_and_wait();
            winners += rival.join(game).ok();
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    rivals.clear();
    EXPECT_EQ(winners, 1);
}

TEST_F(Challenge, IsFreedByAJoinThatIsDeclinedOrNotConfirmedInTime) {
    const std::string game = ann.offer();
    const Reply declined = bob.join(game);
    // Only the player who joined can decline, and until then the game stays off the list.
    EXPECT_FALSE(eve.confirm(game, false).ok());
    EXPECT_THAT(eve.list().rows, IsEmpty());
    ASSERT_TRUE(bob.confirm(game, false).ok());
    // Declining also ends the right to upload under the file id that the join gave out.
    EXPECT_FALSE(upload(port, declined["challenger_file"], "race"));

    ASSERT_TRUE(eve.join(game).ok());
    now += kSecondsToConfirm - 1;
    EXPECT_FALSE(bob.join(game).ok());
    // The limit itself is already too late: the confirmation is refused, and the game is open
    // again without a challenger's name.
    now += 1;
    EXPECT_FALSE(eve.confirm(game).ok());
    EXPECT_THAT(bob.list().column("game_id"), ElementsAre(game));
    EXPECT_EQ(ann.result(game)["challenger_name"], "");
    EXPECT_TRUE(bob.join(game).ok());
}

TEST_F(Challenge, ShowsItsCreatorTheChallengersRecordOnlyOnceNobodyElseCanUploadIt) {
    for (const bool bobUploads : {true, false}) {
        SCOPED_TRACE(bobUploads ? "uploaded" : "never uploaded");
        const std::string game = ann.offer(30000);
        const Reply files = bob.join(game);
        ASSERT_TRUE(bob.confirm(game).ok() && bob.finish(game, 29000).ok());
        // Both times are in, but the challenger could still upload, so the result is held back.
        EXPECT_LE(std::stoi(ann.result(game)["status"]), 8);
        EXPECT_EQ(ann.result(game)["challenger_file"], "");

        if (bobUploads) {
            ASSERT_TRUE(upload(port, files["challenger_file"], "the race of Bob"));
            EXPECT_GT(std::stoi(ann.result(game)["status"]), 8);
            EXPECT_EQ(ann.result(game)["challenger_file"], files["challenger_file"]);
            // The first upload is final. A second one is refused and the stored race stays
            // unchanged.
            EXPECT_FALSE(upload(port, files["challenger_file"], "the race of Ann"));
            EXPECT_EQ(download(port, files["challenger_file"]).body, "the race of Bob");
        } else {
            now += kSecondsToUpload - 1;
            EXPECT_LE(std::stoi(ann.result(game)["status"]), 8);
            // When the time to upload has run out, the result counts by its times and the file id
            // stays empty.
            now += 1;
            const Reply result = ann.result(game);
            EXPECT_GT(std::stoi(result["status"]), 8) << "the race counts by its times";
            EXPECT_EQ(result["challenger_score"], "29000");
            EXPECT_EQ(result["challenger_file"], "");
        }
    }
}

TEST_F(Challenge, IsForfeitedEvenToACreatorWhoCrashed) {
    // 999 seconds stands for a crash. A challenger who does not finish must still end up with a
    // larger, and so worse, time.
    const std::string game = ann.offer(999000);
    ASSERT_TRUE(bob.join(game).ok() && bob.confirm(game).ok());
    now += kSecondsToFinish - 1;
    EXPECT_LE(std::stoi(ann.result(game)["status"]), 8);
    now += 1;
    // Finishing at the limit itself is refused.
    EXPECT_FALSE(bob.finish(game, 1000).ok());
    const Reply result = ann.result(game);
    EXPECT_GT(std::stoi(result["status"]), 8);
    EXPECT_GT(std::stoi(result["challenger_score"]), std::stoi(result["creater_score"]));
}

TEST_F(Challenge, IsFinishedOnlyByItsTwoPlayersAndByEachOnce) {
    EXPECT_FALSE(eve.finish(ann.create()["game_id"], 1).ok());
    const std::string game = ann.offer(30000);
    // The offer has already handed in Ann's time, so she cannot replace it with a better one.
    EXPECT_FALSE(ann.finish(game, 1).ok());
    ASSERT_TRUE(bob.join(game).ok());
    EXPECT_FALSE(bob.finish(game, 1).ok()) << "before confirming";
    ASSERT_TRUE(bob.confirm(game).ok());
    EXPECT_FALSE(bob.confirm(game, false).ok()) << "backing out of a race";
    EXPECT_FALSE(eve.finish(game, 1).ok());
    EXPECT_FALSE(ann.finish(game, 1).ok());
    EXPECT_TRUE(bob.finish(game, 40000).ok());
    EXPECT_FALSE(bob.finish(game, 1).ok());
    // The refused attempts with a time of 1 have left both scores alone.
    EXPECT_THAT(ann.result(game).rows.at(0),
                IsSupersetOf({Pair("creater_score", "30000"), Pair("challenger_score", "40000")}));
}

TEST_F(Challenge, BadRequestsAreRefusedAndChangeNothing) {
    const std::string registration = R"({"app_id":1,"player_id":0,"platform":1,"player_name":"X"})";
    EXPECT_TRUE(send(port, "regplayer", registration).ok());
    EXPECT_FALSE(send(port, "regplayer", registration, "wrong key").ok());
    // The same body under a JSON content type is refused with error code 1.
    EXPECT_THAT(post(port, "/api/networkracing/regplayer", registration, "application/json").body,
                HasSubstr(R"("err_code":1)"));
    // In turn: no body, an array where an object belongs, a cut-off object, nesting 60000 levels
    // deep, and an object with other fields than this call needs.
    for (const std::string& body : {std::string(), std::string("[1]"), std::string("{"), std::string(60000, '['),
                                    std::string(R"({"app_id":1,"player_id":0,"platform":1})")})
        EXPECT_FALSE(send(port, "preparegame", body).ok()) << body.substr(0, 50);

    const std::string terms = R"("ver_code":3,"player_image":0,"player_level":1,"scene_id":10,)";
    // Each entry breaks one rule: a bet that is missing, zero, too high or sent as text, an
    // unknown difficulty, and names with a zero character, with 33 letters or with a byte that is
    // not UTF-8.
    const std::string faults[] = {
        R"("player_name":"A","difficulty":0)",
        R"("player_name":"A","difficulty":0,"bet":0)",
        R"("player_name":"A","difficulty":0,"bet":40000)",
        R"("player_name":"A","difficulty":0,"bet":"300")",
        R"("player_name":"A","difficulty":3,"bet":300)",
        R"("player_name":"A\u0000","difficulty":0,"bet":300)",
        R"("difficulty":0,"bet":300,"player_name":")" + std::string(33, 'A') + '"',
        "\"difficulty\":0,\"bet\":300,\"player_name\":\"\xff\"",
    };
    const int gameBefore = std::stoi(ann.create()["game_id"]);
    for (const std::string& fault : faults)
        EXPECT_FALSE(ann.call("creategame", terms + fault).ok()) << fault;

    const std::string game = ann.create()["game_id"];
    // Numbers are consecutive, so the refused requests have not created a game in between.
    EXPECT_EQ(std::stoi(game), gameBefore + 1);
    EXPECT_FALSE(ann.finish(game, -1).ok());
    EXPECT_FALSE(ann.call("finishgame", R"("player_info":"x","player_score":5,"game_id":)" + game).ok());
    // The list of games has to be plain numbers; text that would change a query is refused.
    EXPECT_FALSE(ann.result("1) OR (1=1").ok());
    EXPECT_FALSE(bob.join("99").ok());
    EXPECT_TRUE(ann.finish(game, 5).ok());
}

TEST_F(Challenge, ResultsAreGivenForAsManyGamesAsASaveKeepsAndNoMore) {
    const std::string game = ann.offer();
    std::string others; // The longest ids that a save can hold.
    for (int i = 0; i < 49; ++i)
        others += fmt::format("{},", -2'147'483'647 - 1 + i);
    EXPECT_THAT(ann.result(others + game).column("game_id"), ElementsAre(game));
    const Reply longer = ann.result("7," + others + game);
    EXPECT_EQ(longer.error, static_cast<int>(Error::BadRequest));
}

TEST_F(Challenge, KeepsAndPassesOnANameAsEveryGameDrawsIt) {
    // Characters outside the plain ones are dropped and at most eight are kept, with Player for a
    // name left empty. In the second name five characters of three bytes take 15 bytes, so X is
    // the sixteenth and YZ is cut off.
    const std::pair<const char*, const char*> names[] = {
        {R"(\u738b\u5c0f\u660e)", "Player"},
        {R"(\u738b\u5c0f\u660e\u738b\u5c0fXYZ)", "X"}, // Only the first 16 bytes count.
        {R"(\ud83c\udfcdAnn\ud83d\ude00)", "Ann"},
        {R"(\u202eevE)", "evE"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", "ABCDEFGH"},
        {R"(<b>Max<\/b> & Co)", "bMaxbCo"},
        {"", "Player"},
    };
    int stage = 0;
    for (const auto& [sent, kept] : names) {
        SCOPED_TRACE(sent);
        const Player someone = player(sent);
        const std::string offered = someone.offer();
        // The newest game comes first, so row 0 is the one just offered.
        EXPECT_THAT(eve.list().rows.at(0),
                    IsSupersetOf({Pair("game_id", offered), Pair("creater_name", std::string(kept))}));

        const std::string game = ann.offer();
        ASSERT_TRUE(someone.join(game).ok() && someone.confirm(game).ok() && someone.finish(game, 1000).ok());
        EXPECT_THAT(ann.result(game).rows.at(0), Contains(Pair("challenger_name", kept)));

        // A new stage for each name, so the list of opponents holds this run alone.
        const Reply run = someone.createSample(1, ++stage);
        ASSERT_TRUE(someone.finishSample(run["game_id"], 1000, 1).ok() && upload(port, run["file_id"], "race"));
        EXPECT_THAT(eve.opponents(1, stage).column("player_name"), ElementsAre(kept));
    }
}

TEST_F(Challenge, PassesOnANameThatAnEarlierVersionStoredAsItCameAsEveryGameDrawsIt) {
    const std::string open = ann.offer();
    const std::string raced = ann.offer();
    ASSERT_TRUE(bob.join(raced).ok() && bob.confirm(raced).ok() && bob.finish(raced, 1000).ok());
    const Reply run = bob.createSample(1, 1);
    ASSERT_TRUE(bob.finishSample(run["game_id"], 1000, 1).ok() && upload(port, run["file_id"], "race"));
    {
        // Opens the server's own file to store names that its requests would have reduced. The
        // block closes the connection again before the server is asked.
        Database database(data.path / "cliffhop.db", [] { return 0; });
        Transaction db(database);
        const std::string stored = "\u738b<b>\u202eMax</b>";
        db.change("UPDATE games SET creator_name = ?", stored);
        // The open game keeps no challenger name, and its result must show an empty one, not the
        // substitute Player.
        db.change("UPDATE games SET challenger_name = ? WHERE challenger IS NOT NULL", stored);
        db.change("UPDATE samples SET name = ?", stored);
        db.commit();
    }
    EXPECT_THAT(eve.list().column("creater_name"), ElementsAre("bMaxb"));
    EXPECT_THAT(ann.result(raced).column("challenger_name"), ElementsAre("bMaxb"));
    EXPECT_THAT(ann.result(open).column("challenger_name"), ElementsAre("")) << "a game that nobody joined";
    EXPECT_THAT(eve.opponents(1, 1).column("player_name"), ElementsAre("bMaxb"));
}

/// The steps of SQLite's virtual machine that listing takes with this many games stored.
int listingCost(int stored, const challenges::Filter& filter) {
    // A database in memory, filled below with rows numbered from 1. Of 100'000 rows the first 100
    // are open on map 10; of the others, the odd 49'950 are open on map 11 and the even 49'950 are
    // settled.
    Database database(":memory:", [] { return 0; });
    Transaction db(database);
    // The oldest hundred are open on map 10 in tier 0. The rest are settled, or open on other terms.
    db.change("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
              " INSERT INTO games (status, version, tier, map, bet, created, updated, creator, creator_name,"
              " creator_image, creator_level, creator_file)"
              " SELECT iif(i <= 100 OR i % 2, 1, 9), 3, i > 100, 10 + (i > 100), 300, 0, 0, 1, 'A', 0, 1, i FROM n",
              stored);
    int steps = 0;
    // Called after every single step. The lambda captures nothing, so that it can serve as a C
    // callback, and gets the counter through the pointer. Returning anything but 0 would interrupt
    // the query.
    sqlite3_progress_handler(
        db.handle(), 1,
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &steps);
    // Expiring is measured together with listing, so neither may grow with the table.
    challenges::expire(db);
    // A full page has to come back, or a cheap but short answer would pass as a fast one.
    EXPECT_THAT(challenges::list(db, 2, filter), SizeIs(filter.count));
    // Removed before the counter goes out of scope, since the connection closes later and could
    // still call it.
    sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
    return steps;
}

TEST(GameList, CostsTheSameHoweverManyGamesAreStored) {
    // With and without each filter, where -1 again means unfiltered.
    for (const auto& [tier, map] : {std::pair{-1, -1}, {0, -1}, {-1, 10}, {0, 10}}) {
        const challenges::Filter filter{.version = 3, .tier = tier, .map = map, .count = 30};
        // A thousand times as many games may cost at most a tenth more: 1000 steps for the small
        // table would allow 1100 for the large one.
        EXPECT_LE(listingCost(100'000, filter), listingCost(100, filter) * 11 / 10) << tier << ", " << map;
    }
}

} // namespace
} // namespace server::test
