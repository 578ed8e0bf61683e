/*
 * Checks the cross-promotion of other apps: the list from the server, the cache of apps and
 * pictures, the quit dialog and the corner icon. A test first sets the list and then calls
 * launch(), which starts the kit anew and waits long enough for the list and the first app's
 * pictures. What is offered is seen by tapping it and reading the links that the host opened.
 */
#include "KitTest.h"

#include "kit/base/CachedPicture.h"
#include "kit/base/KvStrUtils.h"
#include "kit/promotion/KvRecommendControl.h"
#include "support/PlainPicture.h"

#include <fmt/core.h>

namespace cliffhop {
namespace {

using namespace testing;

constexpr Vec2 kOnThePicture{480, 300};

class Promotion : public KitTest {
protected:
    // Any picture under /img/ can be fetched unless a test gives it another reply.
    Promotion() { server_.reply("/img/", support::plainPicture(60, 40)); }

    static KvRecommendControl& control() { return KvRecommendControl::getInstance(); }

    // One entry of the list as JSON. The extension changes the wide picture alone and the query
    // just the app's link, so a test can spoil or alter one thing at a time.
    std::string app(const std::string& id, const std::string& extension = "png", const std::string& query = "") const {
        return fmt::format(R"({{"id":"{0}","name":"A & B","icon":"{1}/{0}_icon.png","icon346x200":"{1}/{0}_wide.{2}",)"
                           R"("url":"https://example.org/{0}{3}"}})",
                           id, server_.url("/img"), extension, query);
    }
    void list(const std::vector<std::string>& apps) {
        server_.reply("/recommend/more_android.json", R"({"apps":[)" + KvStrUtils::join(",", apps) + "]}");
    }
    // Keeps the folder, so a second launch finds the cache of the first. "own" is the id of the
    // running app, which must not be offered.
    void launch() {
        restartKit();
        control().initRecommendInfos("own");
        runSeconds(1.5);
    }
    // False for an unknown app as well as for one whose pictures are not there yet.
    static bool isDownloaded(const char* id) {
        const KvRecommendStorageInfo* info = control().getRecomInfoByID(id);
        return info && info->downloaded;
    }

    /// Opens the quit dialog, touches its picture and closes it again.
    void touchThePromotedApp() {
        control().showQuitRecommendLayer(scene(), 9999, nullptr);
        runSeconds(0.3);
        tap(kOnThePicture);
        // Back closes the dialog, and the wait lets it leave the scene before the next one is
        // opened.
        pressKey(engine::Key::Back);
        runSeconds(0.3);
    }
};

// The first refresh is spent on the app itself, which is downloaded but not offered, so the tap
// opens nothing.
TEST_F(Promotion, DownloadsOneAppForEachRefreshAndNeverOffersItself) {
    list({app("own"), app("moving", "gif"), app("kite")});
    launch();
    EXPECT_TRUE(isDownloaded("own"));
    touchThePromotedApp();
    EXPECT_THAT(host_.openedUrls, IsEmpty());

    // Adds up to 60.1 seconds since the launch, just before the next refresh; 1.5 more pass it.
    // The app with the .gif is skipped without costing a refresh of its own.
    runSeconds(58);
    EXPECT_FALSE(isDownloaded("kite"));
    runSeconds(1.5);
    EXPECT_TRUE(isDownloaded("kite"));
    EXPECT_THAT(server_.requests("/img/moving"), IsEmpty());
    // Shown eight times, so that a wrong choice among the three apps would have its chance to turn
    // up.
    for (int showing = 0; showing < 8; ++showing)
        touchThePromotedApp();
    EXPECT_THAT(host_.openedUrls, AllOf(SizeIs(8), Each(Eq("https://example.org/kite"))));
}

TEST_F(Promotion, RetriesAFailedPictureAndFetchesAChangedAppAgain) {
    list({app("kite")});
    server_.reply("/img/kite_wide", "", 503);
    launch();
    EXPECT_FALSE(isDownloaded("kite"));
    server_.reply("/img/kite_wide", support::plainPicture(346, 200));
    // The next refresh comes about a minute after the failed one and tries the same app again.
    runSeconds(60);
    EXPECT_TRUE(isDownloaded("kite"));

    launch();
    // The "&" has to survive the XML file in which the cache is kept between runs.
    EXPECT_EQ(control().getRecomInfoByID("kite")->name, "A & B");
    // One failed and one good request: the relaunch took the picture from the cache.
    EXPECT_THAT(server_.requests("/img/kite_wide"), SizeIs(2));

    // A new link makes it a changed app, so its pictures are fetched again although their own
    // addresses are the same.
    list({app("kite", "png", "?v=2")});
    launch();
    EXPECT_THAT(server_.requests("/img/kite_wide"), SizeIs(3));
    touchThePromotedApp();
    EXPECT_THAT(host_.openedUrls, ElementsAre("https://example.org/kite?v=2"));
}

TEST_F(Promotion, KeepsItsCacheThroughBadReplies) {
    // Damaged from the start; the first launch must replace it with a usable cache.
    folder_.write("KvRecomInfos.xml", "<ROOT><recom_info>");
    list({app("kite")});
    launch();
    // Nothing, JSON of the wrong shape, entries with missing or wrongly typed fields, and a
    // million open brackets, which would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string replies[] = {
        "",
        "[]",
        R"({"apps":{"id":"x"}})",
        R"({"apps":[7,null,{"id":7},{"name":"x"},{"id":"odd","icon":7,"icon346x200":[],"url":null}]})",
        std::string(1'000'000, '['),
    };
    for (const std::string& reply : replies) {
        server_.reply("/recommend/more_android.json", reply);
        launch();
        EXPECT_TRUE(isDownloaded("kite")) << reply.substr(0, 40);
    }
    // The icon and the wide picture, once each: none of the bad replies caused the app to be
    // dropped and fetched again.
    EXPECT_THAT(server_.requests("/img/"), SizeIs(2));
}

TEST_F(Promotion, ForgetsOnlyUnlistedAppsToMakeRoom) {
    // The cache holds 25 apps and aims at 20. With 22 listed, all 22 stay although that is above
    // the limit; with 18 listed, two unlisted ones may stay as well.
    for (const auto& [listed, kept] : {std::pair{22, 22}, std::pair{18, 20}}) {
        std::string cache;
        std::vector<std::string> apps;
        for (int id = 0; id < 25; ++id) {
            cache += fmt::format("<recom_info><id>{0}</id><rect_img_file>{0}.png</rect_img_file></recom_info>", id);
            folder_.write(fmt::format("{}.png", id), "picture");
            if (id < listed)
                apps.push_back(fmt::format(R"({{"id":"{}"}})", id));
        }
        folder_.write("KvRecomInfos.xml", "<ROOT>" + cache + "</ROOT>");
        list(apps);
        launch();
        for (int id = 0; id < 25; ++id) {
            // The unlisted apps that stay are the latest: for 18 listed and 20 kept, ids from 23
            // on. Their picture files must stay or go with them.
            const bool stays = id < listed || id >= 25 - (kept - listed);
            EXPECT_EQ(control().getRecomInfoByID(std::to_string(id)) != nullptr, stays) << id;
            EXPECT_EQ(hasCachedPicture(fmt::format("{}.png", id)), stays) << id;
        }
    }
}

TEST_F(Promotion, CornerIconOpensItsAppWhileShown) {
    list({app("kite")});
    launch();
    // Doubles the icon of 60 by 40 to 120 by 80 in the upper left corner, x 0 to 120 and y 560 to
    // 640. The first tap is inside it, the second just to its right.
    control().setViewScale(2);
    control().showTriRecommend(scene(), 5);
    tap({115, 565});
    tap({125, 565});
    control().hideTriRecommend();
    tap({115, 565});
    EXPECT_THAT(host_.openedUrls, ElementsAre("https://example.org/kite"));
}

TEST_F(Promotion, QuitDialogHoldsBackTouchesAndKeysUntilItHasClosed) {
    int heard = 0;
    // Handed to the dialog below, which silences this listener while it is open and gives it back
    // afterwards.
    KeyListener* keys = scene().listen(KeyListener{[&](engine::Key) { ++heard; }});
    scene().listen(TouchListener{.ended = [&](const Touch&) { ++heard; }});
    control().showQuitRecommendLayer(scene(), 9999, keys);
    runSeconds(0.3);
    tap({10, 10});
    pressKey(engine::Key::Back);
    // The second Back comes while the dialog is closing; it must not reach the scene, where it
    // could act a second time.
    pressKey(engine::Key::Back);
    runSeconds(0.3);
    EXPECT_EQ(heard, 0);
    EXPECT_THAT(scene().children(), IsEmpty());

    // Once the dialog has gone, the scene's own listener hears keys again.
    pressKey(engine::Key::Back);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace cliffhop
