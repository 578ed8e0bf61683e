/*
 * Drives a running server over HTTP and checks race records, tournament runs, exchange codes,
 * adverts and the content seeded from shipped records. An upload needs an id that the server gave
 * out, so a test first creates a challenge or a run, then uploads under its file id, then reads
 * back what others are offered. Input that does not come by request is written as files into the
 * data folder or into a separate asset folder. Tests call restart to tell what outlasts a server
 * from what it merely remembers.
 */
#include "Harness.h"

#include <fmt/core.h>
#include <httplib.h>
#include <minizip/zip.h>

#include <cstring>
#include <latch>
#include <set>
#include <thread>

namespace server::test {
namespace {

using namespace testing;

using RecordStorage = ServerTest;
using Tournament = ServerTest;
using Adverts = ServerTest;

TEST_F(RecordStorage, TakesOneTaggedUploadUnderAnIdThatItIssued) {
    const std::string file = player("Ann").create()["creater_file"];
    // The zero bytes and the final 0xff show that a record is kept as binary: text handling that
    // stopped at a zero or re-encoded the last byte would fail the comparison at the end.
    std::string record(100'000, '\0');
    record.back() = '\xff';

    // None of these refusals may use up the id. The 404 shows that nothing was stored, and the
    // first proper upload must still succeed afterwards. From then on the record is fixed, so a
    // second upload is refused and the first body is what comes back.
    EXPECT_FALSE(upload(port, file, record, "wrong key"));
    EXPECT_FALSE(upload(port, "0123456789abcdef01234567", record));
    EXPECT_FALSE(upload(port, file, ""));
    EXPECT_FALSE(upload(port, file, std::string(5 << 20, 'x')));
    EXPECT_EQ(post(port, "/v2/pebblecup/record/" + file, "short", "text/plain").status, 403);
    EXPECT_EQ(download(port, file).status, 404);

    EXPECT_TRUE(upload(port, file, record));
    EXPECT_FALSE(upload(port, file, "a better race"));
    EXPECT_TRUE(download(port, file).body == record);
}

TEST_F(RecordStorage, RefusesRequestsWhoseSizeCannotBeBounded) {
    const std::string file = player("Ann").create()["creater_file"];
    ASSERT_TRUE(upload(port, file, "race"));
    httplib::Client client("127.0.0.1", port);
    const std::string path = "/pebblecup/record/" + file;
    // The record exists, so the 400 is due to the header: three overlapping ranges would ask for
    // the same bytes three times in one answer.
    EXPECT_EQ(client.Get(path, {{"Range", "bytes=0-,0-,0-"}})->status, 400);
    // A chunked body states no total length, and a compressed one may grow when unpacked, so
    // neither tells the server beforehand how much it will have to hold.
    for (const httplib::Headers& headers :
         {httplib::Headers{{"Transfer-Encoding", "chunked"}}, httplib::Headers{{"Content-Encoding", "gzip"}}})
        EXPECT_EQ(client.Post("/api/networkracing/regplayer", headers, "", "application/json")->status, 400);
}

TEST_F(Tournament, OffersARunToOthersOnceItIsFinishedAndUploaded) {
    const Player ann = player("Ann");
    const Player bob = player("Bob");
    const Reply run = ann.createSample(2, 5);
    // Ann now has two half-complete runs on this stage: this one is finished but never uploaded,
    // while the first is uploaded but not yet finished. Bob must be offered neither.
    ASSERT_TRUE(ann.finishSample(ann.createSample(2, 5)["game_id"], 100, 1).ok());
    ASSERT_TRUE(upload(port, run["file_id"], "race"));
    EXPECT_THAT(bob.opponents(2, 5).rows, IsEmpty());

    // A run is finished once and by its owner. If Bob's attempt or Ann's second one had counted,
    // the score listed below would be 1 instead of 8400.
    EXPECT_FALSE(bob.finishSample(run["game_id"], 1, 1).ok());
    EXPECT_TRUE(ann.finishSample(run["game_id"], 8400, -1).ok());
    EXPECT_FALSE(ann.finishSample(run["game_id"], 1, 1).ok());
    EXPECT_THAT(bob.opponents(2, 5).rows, ElementsAre(Row{{"game_id", run["game_id"]},
                                                          {"player_name", "Ann"},
                                                          {"player_image", "2"},
                                                          {"player_level", "7"},
                                                          {"car_id", "6"},
                                                          {"file_id", run["file_id"]},
                                                          {"game_score", "8400"},
                                                          {"game_result", "-1"}}));
    EXPECT_THAT(bob.opponents(2, 6).rows, IsEmpty());
    // The run is complete, yet its owner does not meet herself as an opponent.
    EXPECT_THAT(ann.opponents(2, 5).rows, IsEmpty());
}

TEST_F(Tournament, FieldsFiveAndForAFinalTheFastestFinishers) {
    const Player ann = player("Ann");
    // Seven runs compete for five places. The score of 10 is the lowest but carries the result -1,
    // so it must not reach the final; of the six others, 70 is the slowest and drops out, which
    // leaves 20 to 60 in ascending order. The plain request promises five rows and no particular
    // choice.
    for (const int score : {50, 10, 70, 30, 20, 60, 40}) {
        const Reply run = ann.createSample(1, 1);
        ASSERT_TRUE(ann.finishSample(run["game_id"], score, score == 10 ? -1 : 1).ok());
        ASSERT_TRUE(upload(port, run["file_id"], "race"));
    }
    const Player bob = player("Bob");
    EXPECT_THAT(bob.opponents(1, 1, 0).rows, SizeIs(5));
    EXPECT_THAT(bob.opponents(1, 1, 1).column("game_score"), ElementsAre("20", "30", "40", "50", "60"));
}

class ExchangeCode : public ServerTest {
protected:
    std::string ask(int method, const std::string& code) const {
        return get(port, fmt::format("/exchange?method={}&appId=1&deviceId=&code={}", method, code)).body;
    }

    const std::string reward = R"({"image":"0,500|1,10"})";
    // Refusals are recognised by this text in the body, because ask discards the status.
    const Matcher<const std::string&> refused = HasSubstr("ERRORCODE");
};

TEST_F(ExchangeCode, PaysTheFirstQuestionAloneAndIsNotSpentByTheConfirmation) {
    EXPECT_THAT(ask(1, "WELCOME2026"), refused);

    // The server is already running and has just refused this code, so the file must take effect
    // without a restart.
    data.write("codes.toml", "WELCOME2026 = '0,500|1,10'");
    EXPECT_THAT(ask(1, "WELCOME2027"), refused);
    EXPECT_THAT(ask(3, "WELCOME2026"), refused);
    // Method 2 answers with the reward both before and after the code is spent, and does not spend
    // it. Only the first question with method 1 does that, as the five answers below show.
    EXPECT_EQ(ask(2, "WELCOME2026"), reward) << "a confirmation before the question";
    std::vector<std::string> answers;
    for (int i = 0; i < 5; ++i)
        answers.push_back(ask(1, "WELCOME2026"));
    EXPECT_THAT(answers, ElementsAre(reward, refused, refused, refused, refused));
    EXPECT_EQ(ask(2, "WELCOME2026"), reward) << "the game ignores this answer, as ever";
    // The spent code must be remembered outside the process, or a restart would pay it again.
    restart();
    EXPECT_THAT(ask(1, "WELCOME2026"), refused);
}

TEST_F(ExchangeCode, PaysOneOfManyGamesThatAskAtOnce) {
    constexpr int kGames = 20;
    data.write("codes.toml", "WELCOME2026 = '0,500|1,10'");
    // The latch opens when the twentieth thread arrives, so the requests overlap as closely as
    // possible. A server that checked the code and marked it spent in two separate steps could
    // then pay more than once.
    std::latch gate(kGames);
    std::atomic<int> paid = 0;
    std::vector<std::jthread> games;
    for (int i = 0; i < kGames; ++i) {
        games.emplace_back([&] {
            gate.arrive_and_wait();
            paid += ask(1, "WELCOME2026") == reward;
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    games.clear();
    EXPECT_EQ(paid, 1);
}

TEST_F(Adverts, ComeFromTheDataFolderAndWithoutFilesThereAreNone) {
    const std::string settings = "/AdvertiseXml/xml.action?xmlFileName=key";
    const std::string banner = "//AdvertiseInterface/request?a=key&wh=480_80&w=480&h=80&p=android&o=&m=live";
    const std::string promotions = "/recommend/more_android.json";
    EXPECT_EQ(get(port, settings).status, 404);
    EXPECT_EQ(get(port, banner).status, 404);
    // Unlike the other two, this address answers with an empty list when its file is absent.
    EXPECT_EQ(get(port, promotions).body, R"({"apps":[]})");

    data.write("ad_settings.xml", "<Ads Server='{{server}}/x'/>");
    // The taller picture comes first on purpose: a request for 480 by 80 must find the second
    // entry by size and not take the first one. The ampersand in that link has to arrive escaped,
    // since the answer is XML.
    data.write("ads.toml", "[[ad]]\nsize = '480x800'\npicture = 'tall.png'\nlink = 'https://example.org/tall'\n"
                           "[[ad]]\nsize = '480x80'\npicture = 'wide.png'\nlink = 'https://example.org/?a&b'\n");
    // The quotes in the name must be escaped in the JSON answer. The icon is a full address and is
    // passed on unchanged, while the picture is a file name that gets the server's own origin in
    // front.
    data.write("promotions.toml", "[[app]]\nid = 'kite'\nname = 'Kite \"2\"'\nicon = 'https://example.org/i.png'\n"
                                  "picture = 'wide.png'\nlink = 'https://example.org/kite'\n");
    data.write("pictures/wide.png", "pixels");

    const std::string origin = fmt::format("http://127.0.0.1:{}", port);
    EXPECT_EQ(get(port, settings).body, "<Ads Server='" + origin + "/x'/>");
    EXPECT_THAT(get(port, banner).body, AllOf(HasSubstr("<clickurl>https://example.org/?a&amp;b</clickurl>"),
                                              HasSubstr("<imageurl>" + origin + "/pictures/wide.png</imageurl>")));
    EXPECT_EQ(get(port, promotions).body,
              R"({"apps":[{"id":"kite","name":"Kite \"2\"","icon":"https://example.org/i.png","icon346x200":")" +
                  origin + R"(/pictures/wide.png","url":"https://example.org/kite"}]})");
    EXPECT_EQ(get(port, "/pictures/wide.png").body, "pixels");
    // The file ads.toml does exist in the data folder, so a 404 for it means that the path was
    // refused, not that nothing was there.
    for (const char* path : {"/pictures/../ads.toml", "/pictures/..%2Fads.toml", "/pictures/none.png", "/ads.toml"})
        EXPECT_EQ(get(port, path).status, 404) << path;
}

class Seeding : public ServerTest {
protected:
    void writeRecord(const std::string& name, int map, int stage, float seconds) {
        std::string entry(100 + 3 * 70, '\0');
        // Copies as many bytes as the argument's type has, so the type matters as much as the
        // offset: the int and float values fill four bytes, the bool at 34 one. Offsets such as 18
        // are not aligned for a float, hence memcpy.
        const auto put = [&](int offset, auto value) { std::memcpy(&entry[offset], &value, sizeof value); };
        put(0, map);
        put(4, stage);
        put(8, 3);  // rider
        put(12, 2); // motorbike
        put(18, seconds);
        put(22, 3); // frames
        // A time of 999 marks a run that was not finished; the seeding test expects the result -1
        // for it.
        put(34, seconds < 999);

        fs::create_directories(assets.path / "rpys");
        zipFile archive = zipOpen((assets.path / "rpys" / name).c_str(), APPEND_STATUS_CREATE);
        // The record is the archive's single entry and has an empty name. It is left open here,
        // and zipClose completes it.
        zipOpenNewFileInZip(archive, "", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(archive, entry.data(), entry.size());
        zipClose(archive, nullptr);
    }

    ScratchFolder assets;
};

TEST_F(Seeding, MakesOpponentsAndChallengesOfTheShippedRecordsOnce) {
    const std::string stages = "<stage_infos><stage><index>4</index><diff>1</diff></stage></stage_infos>";
    assets.write("md.dat", "<root><map_info><map_index>1</map_index>" + stages +
                               "</map_info><map_info><map_index>11</map_index>" + stages + "</map_info></root>");
    writeRecord("srec_1_4.rcd", 1, 4, 21.5f);
    writeRecord("run_1_4_1.rcd", 1, 4, 25.25f);
    writeRecord("run_1_4_2.rcd", 1, 4, 999);
    writeRecord("run_11_4_1.rcd", 11, 4, 30);
    // A file that cannot be unpacked is passed over without harm to the rest: the stage below
    // still has three opponents, not four.
    assets.write("rpys/run_1_4_3.rcd", "not an archive");
    restart(assets.path);
    // The second start meets the same records again and must not add them twice, which would give
    // six opponents instead of three.
    restart(assets.path);

    const Player ann = player("Ann");
    const Reply field = ann.opponents(1, 4);
    // Seconds become milliseconds, so 21.5 is listed as 21500.
    EXPECT_THAT(field.column("game_score"), UnorderedElementsAre("21500", "25250", "999000"));
    EXPECT_THAT(field.column("game_result"), UnorderedElementsAre("1", "1", "-1"));
    EXPECT_THAT(field.rows, Each(IsSupersetOf({Pair("player_image", "3"), Pair("car_id", "2")})));
    const std::vector<std::string> names = field.column("player_name");
    EXPECT_THAT(std::set(names.begin(), names.end()), AllOf(SizeIs(3), Each(MatchesRegex("[A-Za-z0-9]{1,8}"))));
    EXPECT_THAT(ann.opponents(11, 4).rows, SizeIs(1));

    const Reply games = ann.list();
    ASSERT_THAT(games.rows, ElementsAre(IsSupersetOf(
                                {Pair("scene_id", "11"), Pair("difficulty", "1"), Pair("creater_info", "3,2,4")})));
    EXPECT_THAT(std::stoi(games["bet"]), AllOf(Ge(1100), Le(2700)));
    // The sizes agree only if the archive is handed out as it was shipped, still compressed.
    EXPECT_EQ(download(port, ann.join(games["game_id"])["creater_file"]).body.size(),
              fs::file_size(assets.path / "rpys/run_11_4_1.rcd"));

    // Ann has taken the only challenge, and another start on the same assets must not offer it
    // anew.
    restart(assets.path);
    EXPECT_THAT(ann.list().rows, IsEmpty());
}

TEST_F(Seeding, LeavesAPlayerAloneAChallengeOnEveryStageOfTheMultiplayerMaps) {
    restart(fs::path(CLIFFHOP_SERVER_PROGRAM).parent_path().parent_path() / "assets");
    std::set<std::pair<std::string, std::string>> stages;
    std::set<std::string> tiers;
    for (const Row& game : player("Ann").list().rows) {
        const std::string& info = game.at("creater_info");
        // The stage is what follows the last comma: "3,2,4" gives "4". The set counts a stage once
        // however many challenges it has.
        stages.emplace(game.at("scene_id"), info.substr(info.rfind(',') + 1));
        tiers.insert(game.at("difficulty"));
    }
    EXPECT_EQ(stages.size(), 3u * 6u);
    EXPECT_THAT(tiers, ElementsAre("0", "1", "2"));
}

} // namespace
} // namespace server::test
