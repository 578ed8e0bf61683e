// Every operation of the client against the game's own server.
#include "engine/host/Host.h"
#include "kit/base/Deployment.h"
#include "network/RacingNetworkHelp.h"
#include "server/Server.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <tuple>

namespace cliffhop {
namespace {

using namespace testing;
using enum ServiceResult;
using Client = RacingNetworkHelp;

// Runs two clients as two players against a real server in the same process. Each call waits for
// its answer, so the tests read as a sequence of steps.
class RealServer : public support::EngineTest {
protected:
    RealServer() { deployment().setEveryUrl(server_.url()); }

    /// Starts an operation, waits, and returns the arguments of its callback.
    template <class... Values, class Operation, class... Args>
    std::tuple<ServiceResult, Values...> ask(Client& client, Operation operation, const Args&... args) {
        // Empty until the callback has run. If none comes in time, value() throws, so a missing
        // answer ends the test instead of being read. The callback refers to this local, so the
        // wait has to come before the return.
        std::optional<std::tuple<ServiceResult, Values...>> answer;
        (client.*operation)(args..., [&answer](const auto&... values) { answer.emplace(values...); });
        EXPECT_TRUE(runUntil([&] { return answer.has_value(); }, 600));
        return answer.value();
    }
    template <class Operation, class... Args>
    bool succeeds(Client& client, Operation operation, const Args&... args) {
        // With no Values given, the callback may take nothing but the result.
        return std::get<0>(ask(client, operation, args...)) == Ok;
    }

    void enrol(Client& client, const std::string& name, int image, int level) {
        const auto [result, id] = ask<int>(client, &Client::RegPlayer, image, name, "");
        ASSERT_EQ(result, Ok);
        // The server hands out the id, so a client has to be registered before its other
        // operations can name its player. On a failed registration the assertion leaves this
        // function, but not the test.
        client.SetPlayer(id, image, name, level);
    }
    bool upload(Client& client, const std::string& fileId, const std::string& record) {
        return succeeds(client, &Client::UploadFile, fileId, folder_.write("own.rcd", record));
    }
    std::string download(Client& client, const std::string& fileId) {
        // A failed download reads as an empty string, which matches none of the records used here.
        return succeeds(client, &Client::DownloadFile, fileId, "other.rcd") ? folder_.read("other.rcd") : "";
    }

    // Declared before the server, so the folder exists when the server starts and is removed after
    // it has gone.
    support::TempFolder data_;
    // The clock returns the time captured once at construction, so the tests can expect exact
    // creation times. The keys are handed over here, at the start.
    server::Server server_{{.dataFolder = data_.path(),
                            .keys = {deployment().checksumKey, deployment().uploadKey},
                            .clock = [now = wallClockSeconds()] { return now; }}};
    Client ann_{1, 3};
    Client bob_{1, 3};
};

TEST_F(RealServer, CarriesAChallengeFromItsCreationToItsResult) {
    enrol(ann_, "Ann", 2, 7);
    enrol(bob_, "Bob", 3, 9);
    // Large and made of zero bytes, to show that a record survives the trip whatever its size and
    // content.
    const std::string annsRace(200'000, '\0');

    EXPECT_TRUE(succeeds(ann_, &Client::PrepareGame));
    const auto [created, game, annsFile] = ask<int, std::string>(ann_, &Client::CreateGame, CreateGameArgs{1, 11, 500});
    ASSERT_EQ(created, Ok);
    EXPECT_TRUE(upload(ann_, annsFile, annsRace));
    EXPECT_TRUE(succeeds(ann_, &Client::FinishGame, game, 31250, "0,1,5"));

    EXPECT_THAT(ask<std::vector<GameList>>(bob_, &Client::GetGameList, GetGameListArgs{.count = 30}),
                FieldsAre(Ok, ElementsAre(FieldsAre(game, "2026-01-15 12:00:00", 2, "Ann", "0,1,5", 7, 1, 11, 500))));
    const auto [joined, ghostFile, bobsFile] = ask<std::string, std::string>(bob_, &Client::JoinGame, game);
    ASSERT_EQ(joined, Ok);
    // Compared with == so that a mismatch does not print 200,000 bytes.
    EXPECT_TRUE(download(bob_, ghostFile) == annsRace);
    EXPECT_TRUE(succeeds(bob_, &Client::ConfirmJoin, game, true));
    EXPECT_TRUE(succeeds(bob_, &Client::FinishGame, game, 29000, "4,2,5"));
    EXPECT_TRUE(upload(bob_, bobsFile, "Bob's race"));

    // The unknown id 777 is simply left out of the answer. The driver 4 comes from the start of
    // Bob's "4,2,5" and arrives as one character.
    EXPECT_THAT(ask<std::vector<QueryResult>>(ann_, &Client::QueryGame, std::vector{game, 777}),
                FieldsAre(Ok, ElementsAre(FieldsAre(game, 500, 31250, 29000, 9, 3, "Bob", 9, "\4", bobsFile,
                                                    "2026-01-15 12:00:00"))));
    EXPECT_EQ(download(ann_, bobsFile), "Bob's race");
}

TEST_F(RealServer, OffersOnePlayersTournamentRunToAnother) {
    enrol(ann_, "Ann", 0, 1);
    enrol(bob_, "Bob", 0, 1);
    const auto [created, game, file] =
        ask<int, std::string>(ann_, &Client::CreateSampleGame, CreateSampleGameArgs{20, 4, 6, "Ann", 5, 8});
    ASSERT_EQ(created, Ok);
    EXPECT_TRUE(upload(ann_, file, "Ann's run"));
    EXPECT_TRUE(succeeds(ann_, &Client::FinishSampleGame, FinishSampleGameArgs{game, 1, 40500}));

    // The listing shows the image 5 and level 8 given with the run, not the 0 and 1 Ann registered
    // with.
    EXPECT_THAT(ask<std::vector<SampleGameList>>(bob_, &Client::GetSampleGameList, GetSampleGameListArgs{20, 4, 0}),
                FieldsAre(Ok, ElementsAre(FieldsAre(game, "Ann", 5, 8, 6, file, 40500, 1))));
    EXPECT_EQ(download(bob_, file), "Ann's run");
}

// Registration and creation come first, while the keys still agree, so the upload names a file the
// server knows and its refusal comes down to the key.
TEST_F(RealServer, RefusesAClientWithOtherKeys) {
    enrol(ann_, "Ann", 0, 1);
    const auto [created, game, file] = ask<int, std::string>(ann_, &Client::CreateGame, CreateGameArgs{0, 10, 100});
    ASSERT_EQ(created, Ok);
    // This changes just the clients' side, as the server was given its keys when it was built.
    deployment().checksumKey = "another";
    deployment().uploadKey = "another";
    EXPECT_THAT(ask(ann_, &Client::PrepareGame), FieldsAre(Failed));
    EXPECT_FALSE(upload(ann_, file, "race"));
}

} // namespace
} // namespace cliffhop
