/*
 * Runs the HTTP client against servers in the same process. A test sets up the server's answers,
 * sends a request and runs frames until the callback has stored the reply, since replies are
 * handed over only while frames run. It then compares the reply, the log and the requests that the
 * server recorded.
 */
#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using support::LoopbackServer;

class HttpClientTest : public support::EngineTest {
protected:
    HttpReply fetch(HttpRequest request) {
        // The callback shares ownership of the slot. If the wait below gives up, a late reply
        // still has somewhere to go after this method has returned.
        const auto reply = std::make_shared<std::optional<HttpReply>>();
        http().send(std::move(request), [reply](const HttpReply& arrived) { *reply = arrived; });
        EXPECT_TRUE(runUntil([&] { return reply->has_value(); }, 600));
        // After a failed wait this is an empty reply, so the caller can go on to its own checks.
        return reply->value_or(HttpReply{});
    }
    HttpReply get(std::string url) { return fetch({.url = std::move(url), .label = "errand"}); }

    void redirect(std::string path, const std::string& to) {
        server_.handle(std::move(path), [to](const auto&) {
            return LoopbackServer::Reply{"", 302, {{"Location", to}}};
        });
    }

    LoopbackServer server_;
};

TEST_F(HttpClientTest, PostsBytesAndHeadersAndGetsBytesBack) {
    server_.handle("/echo", [](const auto& request) { return LoopbackServer::Reply{request.body}; });
    // Zero bytes and 0xff show that the body is treated as bytes in both directions, not as text.
    const std::string bytes = std::string(50'000, '\0') + "\xff end";
    const HttpReply reply = fetch({HttpRequest::Method::Post, server_.url("/echo?a=1"), {"X-Rider: Ace"}, bytes});

    EXPECT_TRUE(reply.succeeded);
    EXPECT_EQ(reply.body, bytes);
    // at() throws if no request arrived, where an index would read past the end.
    const auto request = server_.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/echo?a=1");
    EXPECT_EQ(request.headers.at("X-Rider"), "Ace");
    EXPECT_EQ(http().pendingCount(), 0);
}

TEST_F(HttpClientTest, FollowsARedirect) {
    server_.reply("/new", "found");
    redirect("/old", "/new");
    EXPECT_EQ(get(server_.url("/old")).body, "found");
}

TEST_F(HttpClientTest, FailsWithoutLoggingTheAddress) {
    const std::string file = "file://" + folder_.write("private", "private");
    server_.reply("/broken", "sorry", 500);
    // One byte over the limit, which ends the transfer with a write error rather than a shortened
    // body.
    server_.reply("/huge", std::string(HttpClient::kMaxReplyBytes + 1, 'x'));
    redirect("/loop", "/loop");
    // A redirect must not lead to a local file, just as a file address given directly is refused.
    redirect("/to-file", file);

    const std::pair<std::string, const char*> cases[] = {
        {server_.url("/absent?secret"), "HTTP status 404"}, {server_.url("/broken"), "HTTP status 500"},
        {server_.url("/huge"), "Failed writing"},           {server_.url("/loop"), "redirects"},
        {server_.url("/to-file"), "Unsupported protocol"},  {file, "Unsupported protocol"},
        {support::kClosedUrl, "connect to server"},         {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        // Starting from an empty log lets the next check demand exactly one line for this case.
        // That check has to be an ASSERT, since log_[0] is read after it.
        log_.clear();
        EXPECT_FALSE(get(url).succeeded) << url;
        ASSERT_THAT(log_, testing::ElementsAre(testing::StartsWith("errand: "))) << url;
        EXPECT_THAT(log_[0], testing::HasSubstr(reason));
        // "secret" would come from the query and "127" from the loopback address; neither may
        // reach the log.
        EXPECT_THAT(log_[0], testing::Not(testing::ContainsRegex("secret|127")));
    }
}

TEST_F(HttpClientTest, LoopbackGoesPastTheProxy) {
    const LoopbackServer proxy;
    server_.reply("/", "direct");
    setenv("http_proxy", proxy.url().c_str(), 1);
    // This list does not name the loopback address, so the environment alone would send the
    // request to the proxy.
    setenv("no_proxy", "elsewhere.invalid", 1);
    const HttpReply reply = get(server_.url("/"));
    unsetenv("http_proxy");
    unsetenv("no_proxy");

    EXPECT_EQ(reply.body, "direct");
    EXPECT_TRUE(proxy.requests().empty());
}

TEST_F(HttpClientTest, AHangingRequestHoldsUpNeitherOthersNorTheEnd) {
    server_.hold("/slow");
    server_.reply("/quick", "quick");
    http().send({.url = server_.url("/slow")}, [](const HttpReply&) { ADD_FAILURE() << "it was never answered"; });
    // Waits until the server has the slow request, so that it is truly under way when the quick
    // one is sent.
    ASSERT_TRUE(runUntil([&] { return !server_.requests("/slow").empty(); }, 600));

    EXPECT_EQ(get(server_.url("/quick")).body, "quick");
    EXPECT_EQ(http().pendingCount(), 1);
    // Ends the engine with the request still open. The frames after it give a stray callback the
    // chance to show itself as a failure.
    restartEngine();
    runFrames(2);
}

TEST_F(HttpClientTest, RepliesComeInAFrameOnTheMainThreadAndMaySendAgain) {
    server_.reply("/", "");
    std::vector<std::thread::id> threads;
    const auto note = [&](const HttpReply&) { threads.push_back(std::this_thread::get_id()); };
    http().send({.url = server_.url("/1")}, [&](const HttpReply& reply) {
        note(reply);
        http().send({.url = server_.url("/2")}, note);
    });
    // Waits for the transfer but hands nothing over: the callback is still due in the next frame,
    // so no thread has been noted yet.
    http().awaitReplies();
    EXPECT_TRUE(threads.empty());

    // The second reply belongs to the request sent from inside the first callback.
    ASSERT_TRUE(runUntil([&] { return threads.size() == 2; }, 600));
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

} // namespace
} // namespace engine
