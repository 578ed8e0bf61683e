/*
 * Checks that clients which send slowly, stop early or send malformed heads neither delay others
 * nor are kept beyond their time. Each test starts its own server with a chosen timeToArrive and
 * speaks to it through raw connections, because an HTTP client would not send such broken
 * requests. Where load matters, a background thread keeps the slow clients sending while an
 * ordinary client measures how long its answer takes.
 */
#include "Harness.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace server::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(SlowClients, HoldNoWorkerAndAreDroppedWhenTheirRequestIsLate) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .timeToArrive = 5s});

    // Each sends a byte of a header that never ends, ten times a second, for no longer than the test may take.
    std::vector<Connection> slow;
    for (int count = 0; count < 64; ++count)
        slow.emplace_back(running.port());
    // Declared after the connections, so it is stopped and joined before they are destroyed, even
    // when an assertion leaves the test early.
    std::jthread trickle([&slow](const std::stop_token& stop) {
        for (const auto& connection : slow)
            connection.send("POST /api/networkracing/gamelist HTTP/1.1\r\nX-Slow: ");
        // Thirty seconds outlast the wait for the drops below. The clients are thus still sending
        // when they are dropped, which shows that the limit covers the whole request and does not
        // start again with each byte.
        for (const auto end = Clock::now() + 30s; !stop.stop_requested() && Clock::now() < end;) {
            for (const auto& connection : slow)
                connection.send("a");
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(500ms);

    const auto asked = Clock::now();
    httplib::Client client("127.0.0.1", running.port());
    client.set_read_timeout(10);
    const httplib::Result answer = client.Get("/pebblecup/record/absent");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    EXPECT_LT(Clock::now() - asked, 2s) << "the answer waited for the slow clients";
    // At most about 2.5 seconds have passed if the check above held, half of the five allowed.
    EXPECT_FALSE(slow.front().isDropped()) << "dropped before its time was up";

    // All 64 share one deadline, so the checks take about 15 seconds at most and not 15 for each.
    // Once it has passed, the remaining time is negative and is raised to zero, which still looks
    // at the connection but does not wait.
    const auto waitUntil = asked + 15s;
    const auto dropped = std::ranges::count_if(slow, [&](const Connection& connection) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(waitUntil - Clock::now());
        return connection.isDropped(std::max(left, 0ms));
    });
    EXPECT_EQ(dropped, 64);
}

TEST(SlowClients, AThousandKeepNobodyWaiting) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .timeToArrive = 10s});
    const std::string upload = "POST /v2/pebblecup/record/absent HTTP/1.1\r\nHost: here\r\nContent-Length: ";
    // A third dribble a head, a third state a body that never comes, a third stop a large body early.
    std::vector<Connection> slow;
    for (int count = 0; count < 1000; ++count) {
        // The reference is used only within this round, since the next emplace_back may move the
        // elements. The thread that reads the vector starts once it is complete.
        const Connection& connection = slow.emplace_back(running.port());
        if (count % 3 == 0)
            connection.send("P");
        else if (count % 3 == 1)
            connection.send(upload + "100\r\n\r\n");
        else
            connection.send(upload + std::to_string(4 << 20) + "\r\n\r\n" + std::string(64 << 10, 'r'));
    }
    std::jthread trickle([&slow](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Steps over the same indices that sent "P" above, which gives them "POOO" and so on:
            // a request line that never ends.
            for (std::size_t index = 0; index < slow.size(); index += 3)
                slow[index].send("O");
            std::this_thread::sleep_for(100ms);
        }
    });

    httplib::Client client("127.0.0.1", running.port());
    client.set_read_timeout(10);
    for (int count = 0; count < 5; ++count) {
        const auto asked = Clock::now();
        const httplib::Result answer = client.Get("/pebblecup/record/absent");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 404);
        EXPECT_LT(Clock::now() - asked, 3s) << "the answer waited for the slow clients";
    }
}

TEST(SlowClients, AHeadWhoseBodyWillNotComeIsAnsweredAtOnce) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .timeToArrive = 60s});
    // Each stated length differs from what the head lets through, so that a worker would wait for more.
    for (const char* length : {"Content-Length: 99999999", "Content-Length: 1\r\nContent-Length: 0"}) {
        const Connection connection(running.port());
        connection.send(fmt::format("POST /v2/pebblecup/record/absent HTTP/1.1\r\nHost: here\r\n{}\r\n\r\n", length));
        EXPECT_THAT(connection.receive(), StartsWith("HTTP/1.1 4")) << length;
    }
}

TEST(SlowClients, AHeadThatCannotBeReadIsRefusedAtOnce) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .timeToArrive = 60s});
    const struct {
        const char* what;
        std::string head;
    } cases[] = {
        {"lines that end in a line feed alone", "GET /pebblecup/record/absent HTTP/1.1\nHost: here\n\n"},
        {"lines that end in a carriage return alone", "GET /pebblecup/record/absent HTTP/1.1\rHost: here\r\r"},
        {"a TLS greeting", std::string("\x16\x03\x01\x00\xa5\x01\x00\x00\xa1\x03\x03", 11) + std::string(32, '\0')},
        {"two lengths", "POST /v2/pebblecup/record/absent HTTP/1.1\r\nHost: here\r\nContent-Length: 5\r\n"
                        "Content-Length: 6\r\n\r\nshort"},
    };
    for (const auto& [what, head] : cases) {
        const Connection connection(running.port());
        const auto sent = Clock::now();
        connection.send(head);
        EXPECT_THAT(connection.receive(), StartsWith("HTTP/1.1 400 ")) << what;
        EXPECT_LT(Clock::now() - sent, 3s) << what << " was held";
    }
}

TEST(SlowClients, AClientThatAsksToContinueGetsItsAnswer) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys});
    const Connection connection(running.port());
    connection.send("POST /v2/pebblecup/record/absent HTTP/1.1\r\nHost: here\r\nContent-Length: 5\r\n"
                    "Expect: 100-continue\r\n\r\n");
    // The body is held back until this interim answer has come, as a client that sends Expect
    // does. The final status is read separately, after the body.
    EXPECT_EQ(connection.receive("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    connection.send("short");
    EXPECT_THAT(connection.receive(), StartsWith("HTTP/1.1 403"));
}

} // namespace
} // namespace server::test
