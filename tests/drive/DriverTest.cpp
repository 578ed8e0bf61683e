/*
 * Checks the driver that plays the game from a script, the scripted host it plays on, and the
 * monkey that taps at random. The fixture starts a driver on an empty application; the tests put
 * nodes with captions into the running scene, run lines of script and look at the answer and at
 * the buttons that were tapped. Scripts run on game time, so long waits need no real ones.
 * Starting the driver again gives a new scene, and whatever the test needs in it has to be added
 * anew.
 */
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands for a picture or a label: the driver finds nodes by caption and needs a size to aim at,
// so no image has to be loaded.
class Captioned : public Node {
public:
    explicit Captioned(std::string caption) : caption_(std::move(caption)) { setSize({80, 40}); }
    std::string_view caption() const override { return caption_; }

private:
    std::string caption_;
};

class EmptyStage : public Application {
    std::optional<std::string> start() override {
        // An application has to show a scene in start; returning nothing reports success.
        director().replaceScene(make<Scene>());
        return std::nullopt;
    }
};

/// A scene with one button, which ends the game.
class QuitStage : public Application {
    std::optional<std::string> start() override {
        Ref<Scene> scene = make<Scene>();
        scene->add(make<Menu>(), Vec2{})
            ->add(make<MenuItem>(make<Captioned>("quit.png"), nullptr, nullptr, [](MenuItem&) { director().end(); }),
                  Vec2{500, 300});
        director().replaceScene(std::move(scene));
        return std::nullopt;
    }
};

/// Scenes with a small button in a corner, which leads to the next.
class ChainStage : public Application {
    std::optional<std::string> start() override {
        director().replaceScene(next());
        return std::nullopt;
    }

    static Ref<Scene> next() {
        Ref<Scene> scene = make<Scene>();
        // The next scene is made when the button is tapped. Making it at once would recurse
        // without end.
        const auto leave = [](MenuItem&) { director().replaceScene(next()); };
        scene->add(make<Menu>(), Vec2{})
            ->add(make<MenuItem>(make<Captioned>("next.png"), nullptr, nullptr, leave), Vec2{1090, 30});
        return scene;
    }
};

class DriverTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(driver_.start(options_), std::nullopt); }

    // Looked up at each call, because a restart of the driver replaces the scene.
    static Scene& scene() { return *director().runningScene(); }
    static Node* show(const char* caption, Vec2 position) { return scene().add(make<Captioned>(caption), position); }

    /// A button that shows `caption` and notes `name` when it is tapped.
    Node* button(const char* caption, Vec2 position, const char* name) {
        const auto note = [this, name](MenuItem&) { tapped_.emplace_back(name); };
        return scene()
            .add(make<Menu>(), Vec2{})
            ->add(make<MenuItem>(make<Captioned>(caption), nullptr, nullptr, note), position);
    }

    /// "" when the script runs to its end.
    std::string run(std::string_view script) { return driver_.run(script).value_or(""); }

    // The options below take their path from this folder, so it must be declared first. It also
    // outlives the driver, since members are destroyed in reverse order.
    support::TempFolder folder_;
    // The 7 is the seed, which the clock and the monkey both depend on.
    DriveOptions options_{{.dataFolder = folder_.path()}, DeviceLanguage::English, "2026-01-31T12:00:00", 7, [] {
                              return std::make_unique<EmptyStage>();
                          }};
    Driver driver_;
    std::vector<std::string> tapped_;
};

TEST_F(DriverTest, NamesMatchPicturesLooselyAndLabelsByQuotedParts) {
    show("btn_go_cn.png", {100, 100});
    show("Not enough\n\"gas\" #1", {300, 100});
    // A picture matches with or without its extension and language suffix. A quoted name matches
    // part of a label, knows the escapes for line breaks and quotes, and may hold a # that does
    // not begin a remark. The time of 0 demands a match at once.
    for (const char* name : {"btn_go", "btn_go.png", "btn_go_cn", "btn_go_cn.png", "\"enough\"", R"("h\n\"gas\" #")"})
        EXPECT_EQ(run(std::string("until ") + name + " 0 # a remark"), "") << name;
    // "btn" is merely the start of a file name, quotes do not search pictures, another language's
    // suffix does not fit, and a label needs quotes.
    for (const char* name : {"btn", "\"btn\"", "btn_go_jp", "enough"})
        EXPECT_EQ(run(std::string("gone ") + name + " 0"), "") << name;
}

TEST_F(DriverTest, SeesOnlyWhatAPlayerCould) {
    // A node's position is its lower left corner. At -60 with a width of 80, 20 pixels remain
    // visible, while the next one begins exactly at the right edge, 1136, and shows nothing.
    show("half out", {-60, 100});
    show("next page", {1136, 100});
    show("hidden", {100, 100})->setVisible(false);
    show("faded", {100, 100})->setOpacity(0);
    Node* shrunk = show("shrunk", {100, 100});
    // A scale of 0 hides the children too, though they have a size of their own.
    shrunk->setScale(0);
    shrunk->add(make<Captioned>("inside the shrunk"));
    Node* clip = scene().add(ClipNode::toRect({0, 0, 200, 200}));
    clip->add(make<Captioned>("in the clip"), {100, 100});
    // It starts at x 300, beyond the clip's right edge at 200, so it is left out although it lies
    // on the screen.
    clip->add(make<Captioned>("clipped"), {300, 100});

    std::vector<std::string> seen;
    for (const Sighting& sighting : everythingOnScreen())
        seen.emplace_back(sighting.node->caption());
    EXPECT_THAT(seen, ElementsAre("half out", "in the clip"));
}

TEST_F(DriverTest, TapsTheUncoveredTopMostOrTheNthInReadingOrder) {
    button("ok.png", {100, 600}, "covered");
    // The layer swallows touches, so the button added before it cannot be tapped. The buttons
    // added after it lie on top.
    scene().add(make<Layer>())->listen(TouchListener{.swallows = true});
    button("ok.png", {100, 100}, "below");
    button("ok.png", {100, 300}, "left");
    button("ok.png", {400, 305}, "right");

    // Without a number the topmost match is tapped, here the one added last. Numbers count from
    // the top row down and from left to right: heights 300 and 305 share a row, so 1 is "left", 2
    // is "right" and 3 is "below". The covered button would come first by its height but is not
    // counted, so there is no fourth.
    EXPECT_EQ(run("tap ok\ntap ok 1\ntap ok 2\ntap ok 3\ntap 100 300"), "");
    EXPECT_THAT(tapped_, ElementsAre("right", "left", "right", "below", "left"));
    EXPECT_THAT(run("tap ok 4"), HasSubstr("not on screen"));
}

TEST_F(DriverTest, ATapWaitsForItsButtonToArriveAndStop) {
    // The button is off the screen for two seconds and then crosses it in 0.4. A tap sent at first
    // sight would go to a place it has already left.
    button("ok.png", {-500, 100}, "ok")->run(sequence(delay(2), moveTo(0.4f, {1000, 100})));
    EXPECT_EQ(run("tap ok"), "");
    EXPECT_THAT(tapped_, ElementsAre("ok"));
}

TEST_F(DriverTest, TheClockStartsAtTheDatePlusTheSeedAndFollowsGameTime) {
    const std::int64_t start = host().wallClockMs();
    // The date has whole seconds, so the milliseconds show the seed, 7.
    EXPECT_EQ(start % 1000, 7);
    EXPECT_EQ(run("wait 2.5\nskip 3600"), "");
    // Waiting adds 2,500 ms and skipping adds 3,600,000.
    EXPECT_EQ(host().wallClockMs() - start, 3'602'500);

    // A day that the month does not have is refused, not carried over into March.
    options_.date = "2026-02-30T12:00:00";
    EXPECT_THAT(driver_.start(options_).value_or(""), HasSubstr("not a date"));
}

/// The driver plays for hours, and tests read what the game asked of the host: the latest calls and links.
TEST(ScriptedHostTest, KeepsTheLatestCallsAndLinksAndNoMore) {
    constexpr std::size_t kKept = ScriptedHost::kKeptRecords;
    ScriptedHost host;
    const HostMethod* trackEvent = host.findMethod("com/larkvale/games/cliffhop/KvTorvane", "trackEvent",
                                                   "(Ljava/lang/String;Ljava/lang/String;I)V");
    ASSERT_NE(trackEvent, nullptr);
    // Three times the limit goes in and the last third must remain. With a limit of 100, races 200
    // to 299 would be left.
    for (std::size_t race = 0; race < 3 * kKept; ++race) {
        const HostValue arguments[] = {std::string("game_won"), std::string("level=1-1"), static_cast<int>(race)};
        (*trackEvent)(arguments);
        host.openUrl(fmt::format("https://example.org/{}", race));
    }
    EXPECT_EQ(host.calls.size(), kKept);
    EXPECT_EQ(host.calls.front(), fmt::format("trackEvent(game_won, level=1-1, {})", 2 * kKept));
    EXPECT_EQ(host.calls.back(), fmt::format("trackEvent(game_won, level=1-1, {})", 3 * kKept - 1));
    EXPECT_EQ(host.openedUrls.size(), kKept);
    EXPECT_EQ(host.openedUrls.front(), fmt::format("https://example.org/{}", 2 * kKept));
    EXPECT_EQ(host.openedUrls.back(), fmt::format("https://example.org/{}", 3 * kKept - 1));
}

TEST_F(DriverTest, AFailureNamesItsLine) {
    show("here", {0, 0});
    // Blank lines and remarks count towards the line number, while indentation is left out of the
    // quoted command. The first failure ends the run, so "dance" in the first case is not reached.
    const std::pair<const char*, const char*> cases[] = {
        {"\n# remark\n  until absent 1\ndance", "line 3 (until absent 1): not on screen after 1 s"},
        {"gone here 1", "still on screen"},
        {"dance", "no such command"},
        {"wait soon", "expected wait SECONDS"},
        {"tap", "expected tap X Y or tap NAME"},
        {"drag 1 2 3", "expected drag"},
        {"key space press", "no such key"},
        {"until \"open", "quote"},
        {"type Ace", "no text field"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(run(script), HasSubstr(failure));

    scene().after("ask", 0.5f, [] { reportMissing("picture", "lost.png"); });
    EXPECT_EQ(run("wait 0.1\nwait 1\nwait 1"), "");
    EXPECT_THAT(driver_.missing(), ElementsAre("line 2 (wait 1): missing picture: lost.png"));

    // This comes last because no command can run once the game has ended.
    director().end();
    EXPECT_THAT(run("wait 1"), HasSubstr("not running"));
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfForASeed) {
    const auto tapsFor = [this](unsigned seed) {
        options_.seed = seed;
        // The seed takes effect at the start, so each round launches afresh and sets up the same
        // two buttons.
        EXPECT_EQ(driver_.start(options_), std::nullopt);
        button("a.png", {100, 100}, "a");
        button("b.png", {300, 100}, "b");
        EXPECT_EQ(run("monkey 20"), "");
        // Hands over the taps and leaves the list empty for the next round.
        return std::exchange(tapped_, {});
    };
    const std::vector<std::string> taps = tapsFor(1);
    EXPECT_EQ(tapsFor(1), taps);
    EXPECT_NE(tapsFor(2), taps);
}

TEST_F(DriverTest, TheMonkeyLaunchesAgainWhatItEndsAndFindsASceneThatCannotBeLeft) {
    constexpr double kLongerThanAnyRace = 7 * 60;
    MonkeyReport report;
    // The empty scene offers no way out, so the monkey gives up with a message before its time is
    // over, still in the first launch.
    EXPECT_THAT(playAtRandom(driver_, kLongerThanAnyRace, report).value_or(""), HasSubstr("stuck on one scene"));
    EXPECT_EQ(report.launches, 1);

    options_.makeApplication = [] { return std::make_unique<QuitStage>(); };
    ASSERT_EQ(driver_.start(options_), std::nullopt);
    report = {};
    EXPECT_EQ(playAtRandom(driver_, kLongerThanAnyRace, report), std::nullopt);
    EXPECT_GT(report.launches, 2);
    // Each launch shows a single scene, so the two counts must agree.
    EXPECT_EQ(report.scenes, report.launches);
    EXPECT_GE(report.seconds, kLongerThanAnyRace);

    // Each scene is left by a button alone, which the monkey may be slow to find.
    options_.makeApplication = [] { return std::make_unique<ChainStage>(); };
    ASSERT_EQ(driver_.start(options_), std::nullopt);
    report = {};
    EXPECT_EQ(playAtRandom(driver_, kLongerThanAnyRace, report), std::nullopt);
    // The button leads from scene to scene without ending the game, so scenes add up while
    // launches stays at 1.
    EXPECT_GT(report.scenes, 2);
    EXPECT_EQ(report.launches, 1);
}

TEST_F(DriverTest, AShotShowsPicturesThatWereLoadedBeforeThereWasAContext) {
    scene().add(Sprite::fromFile("icon.png"), {100, 100});
    // The path is quoted so that the script reads it as one argument.
    ASSERT_EQ(run("shot " + inQuotes(folder_.path("shot.png"))), "");

    const Image shot = Image::decode(folder_.read("shot.png")).value();
    EXPECT_EQ(shot.width, 1136);
    // Scene heights count from the bottom and image rows from the top, so the icon at height 100
    // is found on row 640 - 100 = 540. The other point shows the bare background.
    EXPECT_NE(shot.at(100, 540), shot.at(1000, 100));
}

} // namespace
} // namespace cliffhop
