/*
 * Checks requests and file downloads over a real loopback connection: results, timeouts,
 * cancelling, and how files are replaced. Each callback appends a line to a shared list under a
 * name of its own, so a test can tell who was called, with what result and how often. Most tests
 * end with settle(), which lets held replies through as well, so that a callback which should stay
 * silent gets its chance to speak before the list is compared.
 */
#include "KitTest.h"

#include "engine/net/HttpClient.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"

#include <fmt/core.h>

namespace cliffhop {
namespace {

using namespace testing;
using namespace std::string_literals;

class Transfers : public KitTest {
protected:
    /// A callback that notes "name result text".
    TransferCallback note(std::string name) {
        return [this, name](TransferResult result, const std::string& text) {
            heard_.push_back(fmt::format("{} {} {}", name, static_cast<int>(result), text));
        };
    }

    /// Lets every reply arrive, wanted or not.
    void settle() {
        server_.release();
        // Counts what the HTTP client still has under way, including transfers that nobody waits
        // for any longer.
        ASSERT_TRUE(runUntil([] { return http().pendingCount() == 0; }, 600));
    }

    // Results appear as numbers: 0 for success, 101 for a failed transfer, 102 for a file that
    // could not be written, 103 for a timeout. Failed requests have no text, so their lines end in
    // a space.
    std::vector<std::string> heard_;
};

TEST_F(Transfers, CarryBytesBothWays) {
    // The added "!" shows that the body went to the server and came back, zero byte included.
    server_.handle("/echo", [](const auto& request) { return support::LoopbackServer::Reply{request.body + "!"}; });
    server_.reply("/text", "hello");
    KvNetwork::httpRequestPOST(server_.url("/echo"), "a\0b"s, note("post"), {"X-Kind: race"}, RequestTag::WebService);
    KvNetwork::httpRequest(server_.url("/text"), note("get"), RequestTag::Exchange);
    // A request without a callback is allowed; its reply is simply dropped.
    KvNetwork::httpRequest(server_.url("/text"), nullptr, RequestTag::Exchange);
    settle();

    EXPECT_THAT(heard_, UnorderedElementsAre("post 0 a\0b!"s, "get 0 hello"));
    EXPECT_THAT(server_.requests("/echo").at(0).headers, Contains(Pair("X-Kind", "race")));
}

TEST_F(Transfers, FailWithoutTextAndInTheBackgroundWithoutALogLine) {
    server_.reply("/", "sorry", 500);
    KvNetwork::httpRequest(server_.url("/"), note("error"), RequestTag::Background);
    KvNetwork::httpRequest(support::kClosedUrl, note("closed"), RequestTag::Background);
    settle();
    // The server's "sorry" is not passed on: an error status looks like a closed port to the
    // callback.
    EXPECT_THAT(heard_, UnorderedElementsAre("error 101 ", "closed 101 "));
    EXPECT_THAT(log_, IsEmpty());

    // The same failure under another tag does write to the log.
    KvNetwork::httpRequest(support::kClosedUrl, nullptr, RequestTag::WebService);
    settle();
    EXPECT_THAT(log_, ElementsAre(StartsWith("my network: ")));
}

TEST_F(Transfers, TimeOutOneATickTheLatestFirstAndDropTheLateReply) {
    // The kit is already initialized by the fixture, so this call must change nothing.
    KvBaseManagement::getInstance().initialize(); // A second tick would halve the waits.
    server_.reply("/", "late");
    server_.hold("/");
    KvNetwork::httpRequest(server_.url("/"), note("first"), RequestTag::Exchange, 3);
    KvNetwork::httpRequest(server_.url("/"), note("second"), RequestTag::Exchange, 3);
    KvDownloader::downloadFile(server_.url("/"), "file", note("download"), 5);

    // At 2.5 seconds nothing is due. At 3.5 both requests are, but one tick ends just one of them,
    // the later; the other follows at the next tick, and the download after its own 5 seconds.
    runSeconds(2.5);
    EXPECT_THAT(heard_, IsEmpty());
    runSeconds(1);
    EXPECT_THAT(heard_, ElementsAre("second 103 "));
    runSeconds(2);
    // The held replies arrive now. They must neither call back a second time nor write the file.
    settle();
    EXPECT_THAT(heard_, ElementsAre("second 103 ", "first 103 ", "download 103 "));
    EXPECT_THAT(folder_.names(), IsEmpty());
}

TEST_F(Transfers, ThatAreCancelledNeverCallBack) {
    server_.reply("/old", "old");
    server_.reply("/new", "new");
    const std::string old = server_.url("/old");
    const TransferId cancelled = KvNetwork::httpRequest(old, note("cancelled"), RequestTag::WebService);
    KvNetwork::httpRequest(old, note("other tag"), RequestTag::Background);
    KvNetwork::httpRequest(old, note("cancelled too"), RequestTag::WebService);
    KvNetwork::cancelRequestByTag(RequestTag::WebService);
    // Started after the cancelling, so it must run although it has the same tag.
    KvNetwork::httpRequest(server_.url("/new"), note("next"), RequestTag::WebService);
    EXPECT_FALSE(KvNetwork::isPending(cancelled));

    const TransferId stale = KvDownloader::downloadFile(old, "a", note("all"));
    KvDownloader::cancelAllDownloader();
    KvDownloader::cancelDownload(KvDownloader::downloadFile(old, "b", note("one")));
    KvDownloader::downloadFile(old, "c", note("kept"));
    // This id belongs to a download that is already cancelled. Using it again must not hit the
    // newer one, "c".
    KvDownloader::cancelDownload(stale);
    settle();

    EXPECT_THAT(heard_, UnorderedElementsAre("other tag 0 old", "next 0 new", "kept 0 c"));
    EXPECT_THAT(folder_.names(), ElementsAre("c"));
}

TEST_F(Transfers, CanBeStartedAndCancelledByACallback) {
    server_.reply("/", "ok");
    server_.hold("/slow");
    KvNetwork::httpRequest(server_.url("/slow"), note("slow"), RequestTag::Exchange);
    // Cancels its own tag while its callback is running and then starts a new request under it.
    // The slow request goes, the new one must stay.
    const auto startOver = [this](TransferResult, const std::string&) {
        KvNetwork::cancelRequestByTag(RequestTag::Exchange);
        KvNetwork::httpRequest(server_.url("/"), note("again"), RequestTag::Exchange);
    };
    KvNetwork::httpRequest(server_.url("/"), startOver, RequestTag::Exchange);
    ASSERT_TRUE(runUntil([this] { return !heard_.empty(); }));
    settle();
    EXPECT_THAT(heard_, ElementsAre("again 0 ok"));
}

TEST_F(Transfers, ReplaceAFileWhollyOrNotAtAll) {
    server_.reply("/record", "new\0bytes"s);
    folder_.write("replaced", "a longer old record");
    folder_.write("kept", "old");
    // Makes "blocked" a folder, so a file of that name cannot be put in its place.
    folder_.write("blocked/inside", "");
    KvDownloader::downloadFile(server_.url("/record"), "replaced", note("good"));
    KvDownloader::downloadFile(server_.url("/missing"), "kept", note("missing"));
    KvDownloader::downloadFile(server_.url("/record"), "blocked", note("unwritable"));
    // The path would lead to "kept", but a name with folders in it is refused.
    KvDownloader::downloadFile(server_.url("/record"), "blocked/../kept", note("path"));
    settle();

    EXPECT_THAT(heard_, UnorderedElementsAre("good 0 replaced", "missing 101 kept", "unwritable 102 blocked",
                                             "path 102 blocked/../kept"));
    EXPECT_EQ(folder_.read("replaced"), "new\0bytes"s);
    EXPECT_EQ(folder_.read("kept"), "old");
    // No partly written or temporary file is left behind by the three failures.
    EXPECT_THAT(folder_.names(), ElementsAre("blocked", "kept", "replaced"));
}

TEST_F(Transfers, DoNotReachAScreenThatHasGone) {
    struct Screen : Node {
        explicit Screen(TransferCallback callback) : report(std::move(callback)) {}
        void onReply(TransferResult result, const std::string& text) { report(result, text); }
        TransferCallback report;
    };
    server_.reply("/", "ok");
    Screen* stays = scene().add(make<Screen>(note("stays")));
    Screen* goes = scene().add(make<Screen>(note("goes")));
    for (Screen* screen : {stays, goes}) {
        // The wrapper takes a member function or a plain callback, and calls it just while the
        // screen still exists.
        KvNetwork::httpRequest(server_.url("/"), whileAlive(screen, &Screen::onReply), RequestTag::Exchange);
        KvDownloader::downloadFile(server_.url("/"), "file", whileAlive(screen, screen->report));
    }
    // Removed while its two transfers are under way. They still finish, but of the four callbacks
    // just the two of the remaining screen are heard.
    goes->removeFromParent();
    settle();
    EXPECT_THAT(heard_, UnorderedElementsAre("stays 0 ok", "stays 0 file"));
}

} // namespace
} // namespace cliffhop
