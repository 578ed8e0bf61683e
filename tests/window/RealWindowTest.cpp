// The game in a real window and in real time, with its clicks and keys coming through the X server. Each step waits
// for what the game shows and never for the clock, so a slow machine only takes longer.
#include "core/app/Config.h"
#include "core/save/GameStates.h"
#include "desktop/DesktopHost.h"
#include "desktop/Installation.h"
#include "desktop/MainLoop.h"
#include "drive/Ride.h"
#include "drive/Screen.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "game/Game.h"
#include "kit/base/Deployment.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace cliffhop {
namespace {

constexpr Size kSize{960, 640};
constexpr float kLookEvery = 0.1f;
/// Two minutes of game time.
constexpr int kMostLooks = 1200;

void xdotool(const std::string& arguments) {
    // The call returns when xdotool has finished. A failure is noted, but the steps go on.
    EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// Needs a race on screen, so a step that uses it must come after one that waits for the race.
const KvMotorCarObj& bike() {
    return *raceOnScreen()->playLayer()->bike();
}

// A test first queues all its steps and then calls run(), because the main loop keeps the thread
// until the game ends. The steps are taken by a timer inside that loop.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(window_.open(kSize, GlWindow::Mode::Windowed), std::nullopt);
        engine_.emplace(host_, EngineConfig{.assetFolder = assetFolder(),
                                            .writableFolder = folder_.path(),
                                            .frameSize = window_.frameSize()});
        ASSERT_EQ(loadSettings({}), std::nullopt);
        // Set before the launch, so that the game finds every service closed from the start.
        deployment().setEveryUrl(support::kClosedUrl);
        ASSERT_EQ(engine_->launch(makeGame()), std::nullopt);

        // No frame has run yet, as the main loop starts only in run(), so the first menu already
        // follows these settings.
        states().setIsShowTeach(false);
        states().setIsShowActiveDlg(false);
        states().setLast7DaysTime(DateTime().seconds());
        config().setIsShowSign(false);
    }

    // These add steps; run() takes them.

    void await(std::string what, std::function<bool()> done) { steps_.push_back({std::move(what), std::move(done)}); }

    void see(const std::string& name) {
        await(name, [name] { return !findOnScreen({name}).empty(); });
    }

    void keys(const std::string& command) {
        // It is done at the first look, so the command is sent just once.
        await(command, [command] {
            xdotool(command);
            return true;
        });
    }

    void click(const std::string& name) {
        await(name, [name, lastBox = Rect()]() mutable {
            const auto target = chooseOnScreen({name}, std::nullopt);
            // The target must have the same box at two looks in a row, so that a click does not
            // chase a moving button. With x at 100, 140 and 140, the third look clicks. `lastBox`
            // is brought up to date before the cover is checked, so a button that has come to rest
            // under a panel is clicked at the first look after the panel has gone.
            if (!target || std::exchange(lastBox, target->box) != target->box || !target->isUncovered())
                return false;
            // The game counts y from the bottom and X from the top: in a window 640 high, y 600
            // becomes 40.
            xdotool(fmt::format("search --name '^Cliffhop$' mousemove --window %1 {:.0f} {:.0f} click 1",
                                target->point.x, kSize.height - target->point.y));
            return true;
        });
    }

    void openFirstStage() {
        for (const char* name : {"ms_btn_single", "ms_mapbox_groupimg_1", "01", "guide_start_tip"})
            click(name);
    }

    // Needs at least one step in the queue.
    void run() {
        Timer looking;
        looking.start(kLookEvery, [this, looks = 0](float) mutable {
            if (steps_.front().done()) {
                steps_.pop_front();
                // Each step gets the full two minutes, 1200 looks 0.1 s apart, however long the
                // ones before it took.
                looks = 0;
            }
            if (steps_.empty() || ++looks > kMostLooks)
                director().end();
        });
        // Returns after director().end(), whether the steps are used up or one has taken too long.
        MainLoop(*engine_, window_).run();
        // The X server keeps a key down after xdotool has exited, so without this the next test
        // would begin with it pressed. It comes before FAIL(), which leaves the function.
        xdotool("keyup d keyup a keyup Left keyup Right");
        if (!steps_.empty())
            FAIL() << "waited in vain for " << steps_.front().what << "\n" << describeScreen();
    }

private:
    struct Step {
        std::string what;
        std::function<bool()> done;
    };

    support::TempFolder folder_;
    GlWindow window_;
    DesktopHost host_;
    // Made in SetUp(), as it needs the size of the opened window. Declared after the host and the
    // window, it is destroyed before them.
    std::optional<Engine> engine_;
    std::deque<Step> steps_;
};

TEST_F(RealWindow, TheThrottleKeyWinsTheFirstStage) {
    keys("keydown d"); // Long before the start, so that every run is the same.
    openFirstStage();
    see("over_txt_youwin");
    run();
}

TEST_F(RealWindow, TheOtherKeysLeanReverseAndFireTheNitro) {
    openFirstStage();
    see("play_btn_pause");
    keys("keydown Right");
    await("a lean forward", [] { return bike().leanPhase() > 0.5f; });
    // One command lets the old key go before it presses the new one, so the two leans are not held
    // together.
    keys("keyup Right keydown Left");
    await("a lean back", [] { return bike().leanPhase() < -0.5f; });
    keys("keyup Left keydown a");
    see("play_btn_speeddown_on");
    keys("keyup a key Up");
    await("the nitro", [] { return bike().getIsBoosting(); });
    run();
}

} // namespace
} // namespace cliffhop
