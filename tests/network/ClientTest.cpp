// The client against a server that says whatever a test tells it to.
#include "kit/base/Deployment.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"
#include "network/RacingNetworkHelp.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using namespace testing;
using namespace std::string_literals;

const std::string kApi = "/api/networkracing/";
const std::string kUploads = "/v2/pebblecup/record/";
const std::string kDownloads = "/pebblecup/record/";

// Ties one client to a local server and collects what its callbacks report as short strings in
// heard_, so a test can compare results, their order and their number at once.
class Client : public support::EngineTest {
protected:
    Client() {
        deployment().setEveryUrl(server_.url());
        deployment().checksumKey = "SECRET08";
        deployment().uploadKey = "0123456789abcdef";
        KvBaseManagement::getInstance().initialize();
        // These values come back in the expected request bodies; the quotes in the name make sure
        // it is escaped as JSON.
        client_.SetPlayer(42, 2, "Ann \"A\"", 7);
    }

    /// A callback that notes its result and its other arguments, such as "0 5 f1".
    auto note(std::string prefix = {}) {
        // The prefix is captured by value because the callback runs after note() has returned. An
        // empty argument still adds its space, which is why failures read "103 0 " with a trailing
        // blank.
        return [this, prefix](ServiceResult result, const auto&... more) {
            heard_.push_back(((prefix + std::to_string(static_cast<int>(result))) + ... + fmt::format(" {}", more)));
        };
    }
    template <class Record>
    auto keep(std::vector<Record>& records) {
        // The vector is captured by reference and must outlive the request. It is overwritten on
        // each answer, whatever the result.
        return [this, &records](ServiceResult result, const std::vector<Record>& received) {
            records = received;
            note()(result);
        };
    }
    /// What the next callback hears.
    std::string answer(double seconds = 10) {
        // Taking the list empties it for the next step. It returns after the first callback, so a
        // test that expects several must wait for their number beforehand.
        EXPECT_TRUE(runUntil([this] { return !heard_.empty(); }, seconds));
        return fmt::format("{}", fmt::join(std::exchange(heard_, {}), " | "));
    }
    // The data is pasted in as it stands, so it has to be JSON text itself, with quotes around
    // strings.
    void serveData(const std::string& data) { server_.reply(kApi, R"({"err_code":0,"data":)" + data + "}"); }

    // Declared before the client, so it is destroyed after it.
    support::LoopbackServer server_;
    RacingNetworkHelp client_{1, 3};
    std::vector<std::string> heard_;
};

// Bodies are compared as whole strings, so a reordered, missing or extra member fails. The
// callbacks are null, as only what reaches the server matters here.
TEST_F(Client, SendsEachOperationsMembersInOrder) {
    const struct {
        std::function<void()> call;
        std::string path;
        std::string members;
    } cases[] = {
        {[&] {
             client_.CreateGame({1, 11, 500}, nullptr);
         },
         "creategame",
         R"(,"ver_code":3,"player_image":2,"player_name":"Ann \"A\"","difficulty":1,"scene_id":11,"bet":500,)"
         R"("player_level":7)"},
        {[&] { client_.JoinGame(9, nullptr); }, "joingame",
         R"(,"game_id":9,"player_image":2,"player_name":"Ann \"A\"","player_level":7,"need_confirm":true)"},
        {[&] { client_.ConfirmJoin(9, false, nullptr); }, "confirmjoin", R"(,"game_id":9,"success":false)"},
        {[&] { client_.FinishGame(9, 31250, "1,2,3", nullptr); }, "finishgame",
         R"(,"game_id":9,"player_info":"1,2,3","player_score":31250)"},
        {[&] {
             client_.GetGameList({2, 10, -1, 900, 30}, nullptr);
         },
         "gamelist", R"(,"ver_code":3,"difficulty":2,"scene_id":10,"bet_min":-1,"bet_max":900,"count":30)"},
        {[&] {
             client_.QueryGame({12, 7}, nullptr);
         },
         "queryresult", R"(,"game_ids":"12,7,")"},
        {[&] {
             client_.CreateSampleGame({20, 4, 6, "Bob", 5, 8}, nullptr);
         },
         "CreateSampleGame",
         R"(,"ver_code":3,"player_image":5,"player_name":"Bob","player_level":8,"car_id":6,"map_id":20,"stage_id":4)"},
        {[&] {
             client_.FinishSampleGame({9, -1, 4000}, nullptr);
         },
         "FinishSampleGame", R"(,"game_id":9,"player_score":4000,"game_result":-1)"},
        {[&] {
             client_.GetSampleGameList({20, 4, 1}, nullptr);
         },
         "GetSampleGameList", R"(,"ver_code":3,"map_id":20,"stage_id":4,"diff_mode":1)"},
        {[&] { client_.RegPlayer(4, "Eve", "pad", nullptr); }, "regplayer",
         R"(,"player_image":4,"player_name":"Eve","device_id":"pad")"},
        {[&] { client_.PrepareGame(nullptr); }, "preparegame", ""},
    };
    serveData("[]");
    for (const auto& [call, path, members] : cases) {
        call();
        // Waiting for this path before the next call makes the latest request the one of this
        // case.
        ASSERT_TRUE(runUntil([&, &path = path] { return !server_.requests(kApi + path).empty(); })) << path;
        const auto request = server_.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, R"({"app_id":1,"player_id":42,"platform":1)" + members + "}");
        EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json")));
    }
    // Digits 9 to 24 of the MD5 of the key and the body.
    EXPECT_EQ(server_.requests().back().target, kApi + "preparegame?checksum=9E0187DE300A4631");
}

// A reply that is an empty list, or lacks err_code or data, gives 105; wrong types, unparsable
// text, bad file ids and server errors give 103. Each failure hands over game id 0 and an empty
// file id, even when the reply named good ones. The million brackets check that deep nesting ends
// in a code rather than an exhausted stack.
TEST_F(Client, TurnsEveryBadReplyIntoACode) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"err_code":0,"data":{"game_id":5,"creater_file":"f1.A-_"}})", "0 5 f1.A-_"},
        {R"({"err_code":3,"data":{"game_id":5,"creater_file":"f1"}})", "103 0 "},
        {R"({"err_code":"0","data":{"game_id":5,"creater_file":"f1"}})", "103 0 "},
        {"<html>", "103 0 "},
        {"", "103 0 "},
        {std::string(1'000'000, '['), "103 0 "},
        {"[]", "105 0 "},
        {R"({"err_code":0})", "105 0 "},
        {R"({"data":{}})", "105 0 "},
        {R"({"err_code":0,"data":7})", "103 0 "},
        {R"({"err_code":0,"data":{"game_id":"5","creater_file":"f1"}})", "103 0 "},
        {R"({"err_code":0,"data":{"game_id":5,"creater_file":null}})", "103 0 "},
        {R"({"err_code":0,"data":{"game_id":5,"creater_file":"a,b"}})", "103 0 "},
        {R"({"err_code":0,"data":{"game_id":5,"creater_file":".."}})", "103 0 "},
        {R"({"err_code":0,"data":{"game_id":5,"creater_file":"a\u0000b"}})", "103 0 "},
    };
    for (const auto& [reply, expected] : cases) {
        server_.reply(kApi, reply);
        client_.CreateGame({}, note());
        EXPECT_EQ(answer(), expected) << reply.substr(0, 80);
    }
    // The body alone would be a success; the HTTP status 500 must outweigh it.
    server_.reply(kApi, R"({"err_code":0,"data":{}})", 500);
    client_.PrepareGame(note());
    EXPECT_EQ(answer(), "103");
}

// A null second file is allowed and arrives empty, but one bad id fails the whole reply and the
// good id beside it is withheld. The two spaces after 103 belong to two empty ids.
TEST_F(Client, JoinsOnlyWithSafeFileIds) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"creater_file":"a","challenger_file":"b"})", "0 a b"},
        {R"({"creater_file":"a","challenger_file":null})", "0 a "},
        {R"({"creater_file":"a","challenger_file":"b?c"})", "103  "},
        {R"({"creater_file":"../a","challenger_file":"b"})", "103  "},
        {"[]", "103  "},
    };
    for (const auto& [data, expected] : cases) {
        serveData(data);
        client_.JoinGame(1, note());
        EXPECT_EQ(answer(), expected) << data;
    }
}

TEST_F(Client, ReadsListsLenientlyAndKeepsTheLastGoodOne) {
    std::vector<GameList> games;
    serveData(R"([{"game_id":5,"create_time":"2015-01-31T08:05:09","creater_name":null,"bet":1.5,"scene_id":11},
                  {"game_id":"6","create_time":"2015-03-01"}, 7,
                  {"create_time":"99999999999999999999-1"}])");
    client_.GetGameList({}, keep(games));
    EXPECT_EQ(answer(), "0");
    // An entry that is not even an object still takes its place, filled with defaults. Within an
    // entry, a member of the wrong type falls back alone: the bet of 1.5 and the id "6" become 0.
    ASSERT_THAT(games, SizeIs(4));
    EXPECT_THAT(games[0], FieldsAre(5, "2015-01-31 08:05:09", 0, "", "", 0, 0, 11, 0));
    EXPECT_THAT(games[1], FieldsAre(0, "2015-03-01", 0, "", "", 0, 0, 0, 0));

    // An object is not a list, yet the result is 0. The callback receives the four entries of the
    // previous reply, since keep() copies whatever it is given.
    serveData("{}");
    client_.GetGameList({}, keep(games));
    EXPECT_EQ(answer(), "0");
    EXPECT_THAT(games, SizeIs(4));

    std::vector<QueryResult> results;
    serveData(R"([{"challenger_driver":260,"challenger_file":"a;b"}, {"challenger_driver":"4"}])");
    client_.QueryGame({1}, keep(results));
    EXPECT_EQ(answer(), "0");
    // The driver is kept as one character: 260 wraps to 260 - 256 = 4, and the string "4" is no
    // number and gives 0. The literal needs its s suffix to keep the zero byte.
    EXPECT_EQ(results.at(0).challenger_driver + results.at(1).challenger_driver, "\4\0"s);
    EXPECT_EQ(results.at(0).challenger_file, "");

    std::vector<SampleGameList> samples;
    // In a list a bad file id is blanked and the entry stays, whereas in CreateGame it fails the
    // reply.
    serveData(R"([{"game_id":1,"file_id":"../x"}])");
    client_.GetSampleGameList({}, keep(samples));
    EXPECT_EQ(answer(), "0");
    EXPECT_THAT(samples, ElementsAre(FieldsAre(1, "", 0, 0, 0, "", 0, 0)));
}

TEST_F(Client, RegistersOnceAtATimeAndAgainAfterACancel) {
    serveData(R"({"player_id":77})");
    client_.RegPlayer(0, "Ann", "", note("cancelled "));
    client_.RegPlayer(0, "Ann", "", note("refused "));
    // The second registration is turned away at once while the first is still under way.
    EXPECT_EQ(answer(0), "refused 103 0");

    // The cancelled registration must not report, and it must free the client for the next one;
    // otherwise the answer below would be another 103.
    KvNetwork::cancelRequestByTag(RequestTag::WebService);
    client_.RegPlayer(0, "Ann", "", note());
    EXPECT_EQ(answer(), "0 77");

    serveData(R"({"player_id":"77"})");
    client_.RegPlayer(0, "Ann", "", note());
    EXPECT_EQ(answer(), "103 0");
}

TEST_F(Client, AnswersThroughTheLatestCallbackAndNotAfterCancelAll) {
    serveData("{}");
    client_.PrepareGame(note("first "));
    client_.PrepareGame(note("second "));
    // Both requests complete, but the second call replaced the callback, so it hears both results.
    ASSERT_TRUE(runUntil([this] { return heard_.size() == 2; }));
    EXPECT_EQ(answer(), "second 0 | second 0");

    client_.PrepareGame(note());
    client_.UploadFile("f1", folder_.write("race.rcd", "race"), note());
    client_.DownloadFile("f1", "ghost.rcd", note());
    client_.cancelAll();
    // Longer than both time limits, so a late timeout report would show up as well.
    runSeconds(35);
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Client, GivesUpOnRequestsAfterTwentySecondsAndOnDownloadsAfterThirty) {
    // The server accepts the requests but leaves them unanswered, so only the client's own limits
    // can end them.
    server_.hold("/");
    client_.PrepareGame(note("request "));
    client_.DownloadFile("f1", "ghost.rcd", note("download "));
    runSeconds(19.5);
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_EQ(answer(1), "request 103");
    // The request ended at about 20 seconds, so this stops near 29.5, just short of the download's
    // limit.
    runSeconds(9.5);
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_EQ(answer(1), "download 103");
}

TEST_F(Client, UploadsARecordWithItsProof) {
    const std::string record = folder_.write("race.rcd", "ra\0ce"s);
    client_.UploadFile("f1", folder_.write("empty.rcd", ""), note());
    client_.UploadFile("f1", folder_.path("missing.rcd"), note());
    client_.UploadFile("../f1", record, note());
    client_.UploadFile("", record, note());
    // An empty or missing file gives 100, a bad or empty id 103. None of the four reaches the
    // server, as the count of two requests below confirms.
    EXPECT_EQ(answer(0), "100 | 100 | 103 | 103");

    // The reply must match exactly; a trailing newline already makes it a failure.
    for (const auto& [reply, expected] : {std::pair{"SUCCESS", "0"}, std::pair{"SUCCESS\n", "103"}}) {
        server_.reply(kUploads, reply);
        client_.UploadFile("f1", record, note());
        EXPECT_EQ(answer(), expected);
    }
    ASSERT_THAT(server_.requests(), SizeIs(2));
    EXPECT_EQ(server_.requests()[0].target, kUploads + "f1");
    // The proof follows the record's own bytes in the body. The zero byte inside the record shows
    // that it is sent by length and not cut short.
    EXPECT_EQ(server_.requests()[0].body,
              "ra\0ce"s + "\x05\xda\xf4\xb7\xfd\x35\x37\x73\x1b\x33\xbc\x5d\xa8\x62\xf6\x78"s);
}

TEST_F(Client, DownloadsOneRecordAtATime) {
    server_.reply(kDownloads + "f1", "ghost");
    client_.DownloadFile("f1", "first.rcd", [this](ServiceResult result) {
        note("first ")(result);
        // Starting a download from within a callback must work, so the client has to be free again
        // before it reports.
        client_.DownloadFile("gone", "second.rcd", note("chained "));
    });
    EXPECT_EQ(client_.DownloadFile("f1", "other.rcd", note("busy ")), TransferId::None);
    ASSERT_TRUE(runUntil([this] { return heard_.size() == 3; }));
    EXPECT_EQ(answer(), "busy 104 | first 0 | chained 101");
    EXPECT_EQ(folder_.read("first.rcd"), "ghost");

    client_.cancelDownloadFile(); // Of one that has long ended.
    client_.DownloadFile("f1", "dropped.rcd", note("dropped "));
    // The dropped download must stay silent and leave the client free: the next call hears 101 for
    // its bad id, not 104 for busy.
    KvDownloader::cancelAllDownloader();
    client_.DownloadFile("f1?x", "unsafe.rcd", note());
    EXPECT_EQ(answer(0), "101");
    client_.DownloadFile("f1", "../outside.rcd", note());
    EXPECT_EQ(answer(), "102");
    // Failed and cancelled downloads leave no partial files behind.
    EXPECT_THAT(folder_.names(), ElementsAre("first.rcd"));
}

} // namespace
} // namespace cliffhop
