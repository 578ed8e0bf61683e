// Every operation of the multiplayer web service's client is answered with whatever the input says, by a real HTTP
// server on loopback. The first byte chooses the operation; the reply must reach its callback.
#include "FuzzEngine.h"

#include "kit/base/Deployment.h"
#include "kit/base/KvBaseManagement.h"
#include "network/RacingNetworkHelp.h"
#include "support/LoopbackServer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace cliffhop;

namespace {

// The members are built before the constructor's body runs, so the server already has its address
// when the deployment is pointed at it.
struct Service : fuzz::Engine {
    Service() {
        deployment().setEveryUrl(server.url());
        // Set directly on the fields. The lengths, 8 and 16 bytes, are the ones that a deployment
        // file must keep to as well.
        deployment().checksumKey = "SECRET08";
        deployment().uploadKey = "0123456789abcdef";
        KvBaseManagement::getInstance().initialize();
        client.SetPlayer(42, 2, "Ann", 7);
    }

    support::LoopbackServer server;
    RacingNetworkHelp client{1, 3};
};

// Makes the callback for an operation that answers with a list. It keeps a reference to the flag,
// so the flag must outlive the request.
template <class Record>
RacingNetworkHelp::Listed<Record> listed(bool& heard) {
    return [&heard](ServiceResult, const std::vector<Record>&) { heard = true; };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With no first byte there is no operation to choose; -1 tells libFuzzer to leave the input
    // out of its corpus.
    if (size == 0)
        return -1;
    Service& service = fuzz::shared<Service>();
    RacingNetworkHelp& client = service.client;
    const std::string reply(fuzz::textOf(data + 1, size - 1));
    service.server.reply("/", reply);

    bool heard = false;
    const auto done = [&heard](ServiceResult) { heard = true; };
    // Takes whatever arguments follow the result, so one lambda fits callbacks of different
    // shapes.
    const auto more = [&heard](ServiceResult, const auto&...) { heard = true; };
    const std::function<void()> operations[] = {
        [&] { client.RegPlayer(4, "Eve", "pad", more); },
        [&] { client.PrepareGame(done); },
        [&] {
            client.CreateGame({1, 11, 500}, more);
        },
        [&] {
            client.GetGameList({2, 10, -1, 900, 30}, listed<GameList>(heard));
        },
        [&] { client.JoinGame(9, more); },
        [&] { client.ConfirmJoin(9, true, done); },
        [&] { client.FinishGame(9, 31250, "1,2,3", done); },
        [&] {
            client.QueryGame({12, 7}, listed<QueryResult>(heard));
        },
        [&] {
            client.CreateSampleGame({20, 4, 6, "Bob", 5, 8}, more);
        },
        [&] {
            client.FinishSampleGame({9, -1, 4000}, done);
        },
        [&] {
            client.GetSampleGameList({20, 4, 1}, listed<SampleGameList>(heard));
        },
        [&] { client.DownloadFile("f1", "last_download.rcd", done); },
    };
    // Twelve entries, so byte 14 picks index 2, CreateGame. A new entry changes which operation a
    // saved input reaches.
    operations[data[0] % std::size(operations)]();
    // The result itself is not looked at: a refusal counts as an answer, and silence for 30
    // seconds aborts, which the fuzzer reports as a crash.
    if (!service.runUntil([&] { return heard; }, 30)) {
        std::fputs("a reply never reached its callback\n", stderr);
        std::abort();
    }
    // Callbacks refer to the local flag, so pending requests are dropped before it goes out of
    // scope.
    client.cancelAll();
    return 0;
}
