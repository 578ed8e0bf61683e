/*
 * Checks the parts that tie the game to a desktop: the pacing of steps, the lock on the data
 * folder, which links may be opened, the language taken from the environment, and the mouse as a
 * finger. The lock tests fork, because they need a holder that is killed and an account without
 * rights. The child processes report through a pipe and leave by _exit, so that they do not run
 * the parent's cleanup or further tests.
 */
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/FramePacer.h"
#include "desktop/InputDevices.h"
#include "desktop/Installation.h"
#include "engine/scene/Director.h"
#include "support/Deadline.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace cliffhop {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {24, 50, 60, 75, 144, 240}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        // Ten seconds hold 600 steps of a sixtieth, and one more is due at time zero, hence 601.
        // At 24 hertz a frame takes two or three steps; at 240 most frames take none.
        int steps = 0;
        for (int frame = 0; frame <= 10 * hertz; ++frame)
            steps += pacer.takeSteps(start + 1'000'000'000ns * frame / hertz);
        EXPECT_EQ(steps, 601) << hertz;
    }
}

TEST(FramePacer, ForgetsALongStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // A minute would owe 3600 steps. The surplus beyond kMaxCatchUp is dropped, not spread over
    // later frames: nothing is due until nextStep, and then a single step is.
    EXPECT_EQ(pacer.takeSteps(start + 1min), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.takeSteps(pacer.nextStep() - 1ns), 0);
    EXPECT_EQ(pacer.takeSteps(pacer.nextStep()), 1);
}

TEST(DataFolderLock, HoldsAFolderUntilItsHolderEndsHoweverItEnds) {
    const support::TempFolder folder;
    const support::TempFolder another;
    // take answers nothing on success and a message on failure. The lock here is a temporary, so a
    // successful try gives the folder back at once.
    const auto taken = [&folder] { return DataFolderLock().take(folder.path()); };
    {
        DataFolderLock first;
        ASSERT_EQ(first.take(folder.path()), std::nullopt);
        EXPECT_THAT(taken(), testing::Optional(testing::HasSubstr("another copy of the game is playing on the data "
                                                                  "folder " +
                                                                  folder.path())));
        // A lock holds its own folder and leaves others free.
        EXPECT_EQ(DataFolderLock().take(another.path()), std::nullopt);
        // Nothing that can be deleted from the folder lets a second copy in.
        for (const std::string& name : folder.names())
            std::filesystem::remove_all(folder.path(name));
        // Emptying the folder must not free it, so the lock cannot rest on a file that can be
        // deleted there.
        EXPECT_NE(taken(), std::nullopt);
    }
    EXPECT_EQ(taken(), std::nullopt);

    // Nor does anything that an older version or another account left there keep the game out: a folder that
    // nobody can write, not even root, stands for a lock file of another account.
    const support::TempFolder leftByAnother;
    std::filesystem::create_directory(leftByAnother.path() + "/.lock");
    {
        DataFolderLock first;
        ASSERT_EQ(first.take(leftByAnother.path()), std::nullopt);
        EXPECT_THAT(DataFolderLock().take(leftByAnother.path()),
                    testing::Optional(testing::HasSubstr("another copy of the game")));
    }

    // The child writes one byte after its attempt, and the parent's read blocks until then, so the
    // parent cannot look too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        DataFolderLock lock;
        // A message means failure, so '-' stands for a refused lock and '+' for a held one.
        const char taken = lock.take(folder.path()) ? '-' : '+';
        if (write(ready[1], &taken, 1) == 1)
            pause();
        // The child owns copies of the parent's objects. A normal return would run their
        // destructors, which belong to the parent.
        _exit(0);
    }
    char child = 0;
    ASSERT_EQ(read(ready[0], &child, 1), 1);
    EXPECT_EQ(child, '+');
    EXPECT_NE(taken(), std::nullopt);
    // SIGKILL leaves no chance for a destructor, so the lock has to vanish with the process.
    // Waiting for the child makes sure it is gone before the next try.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(taken(), std::nullopt);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, AFolderThatThePlayerCannotReadIsNamedWithWhatToMend) {
    const support::TempFolder folder;
    // Write and execute without read: the folder can be entered but not opened for reading.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t player = fork();
    if (player == 0) {
        // Root reads any folder: the test plays as an account of no rights then.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(1);
        // If the lock is taken against expectation, the word "taken" travels through the pipe and
        // shows up in the comparison.
        const std::string failure = DataFolderLock().take(folder.path()).value_or("taken");
        _exit(write(said[1], failure.data(), failure.size()) == std::ssize(failure) ? 0 : 1);
    }
    // With its own writing end closed, the parent's read meets the end of the pipe instead of
    // blocking when the child wrote nothing.
    close(said[1]);
    ASSERT_EQ(support::reapWithin(player, 20), 0);
    std::string failure(200, '\0');
    // A failed read gives -1, which becomes an empty string here. The buffer holds 200 bytes, so a
    // longer message would be cut off.
    failure.resize(std::max<ssize_t>(read(said[0], failure.data(), failure.size()), 0));
    close(said[0]);
    EXPECT_EQ(failure, "cannot lock the data folder " + folder.path() +
                           ": Permission denied; mend its owner or permissions so that your account can read it");
}

TEST(DesktopHost, OpensOnlyWebAndMailLinks) {
    // Shell characters and Chinese letters pass unchanged.
    for (const char* link : {"https://a.invalid/?q=$(x);y", "http://a.invalid/赛", "mailto:?subject=Hi"})
        EXPECT_EQ(desktopLink(link), link);
    // Refused are other schemes, plain paths, anything like an option, links with a space or line
    // break, and the store page of another app. The game's own store page turns into a mail link.
    for (const char* link : {"", "--help", "/bin/sh", "file:///etc/passwd", "ssh://a.invalid", "http://a.invalid --x",
                             "http://a.invalid\n", "market://details?id=other"})
        EXPECT_EQ(desktopLink(link), std::nullopt) << link;
    EXPECT_THAT(desktopLink("market://details?id=com.larkvale.games.cliffhop").value(), testing::StartsWith("mailto:"));
}

TEST(DesktopHost, SpeaksTheLanguageOfTheLocale) {
    // LC_ALL wins over LANG unless it is empty. "jam" must not pass for "ja", so the whole code
    // before the underscore counts.
    const std::tuple<const char*, const char*, DeviceLanguage> cases[] = {
        {"", "zh_CN.UTF-8", DeviceLanguage::Chinese},
        {"ja_JP", "zh_CN", DeviceLanguage::Japanese},
        {"", "en_GB", DeviceLanguage::English},
        {"", "jam_JM", DeviceLanguage::Other},
        {"", "", DeviceLanguage::English},
    };
    // These could be inherited from the shell that runs the tests and would then disturb the
    // cases.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopHost().deviceLanguage(), expected) << all << " " << lang;
    }
}

using InputDevicesTest = support::EngineTest;

TEST_F(InputDevicesTest, TheLeftMouseButtonIsAFingerInDesignPixels) {
    // The scale is 320 / 640 = 0.5, so 960 design pixels cover 480, which leaves (600 - 480) / 2 =
    // 60 on either side.
    config_.frameSize = {600, 320}; // Half size, with bars of 60 pixels.
    restartEngine();
    enableDrawing();
    director().setDesignSize({960, 640});
    std::vector<std::string> heard;
    const auto note = [&heard](const char* phase) {
        return [&heard, phase](const Touch& touch) {
            heard.push_back(fmt::format("{} {:.0f} {:.0f}", phase, touch.position.x, touch.position.y));
        };
    };
    showScene().listen(TouchListener{.moved = note("moved"), .ended = note("ended"), .cancelled = note("cancelled")});

    InputDevices devices(window_);
    const auto click = [&](Uint32 type, Uint8 button, int x, int y) {
        devices.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
        runFrames(1);
    };
    const auto move = [&](int x, int y) {
        devices.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
        runFrames(1);
    };
    // Neither the right button nor a move without the left one pressed is a touch, so nothing is
    // heard until the left button goes down.
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
    move(100, 120);
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    // Design y points up: x = (110 - 60) / 0.5 = 100 and y = (320 - 20) / 0.5 = 600.
    move(110, 20);
    click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 20);
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 160);
    // The touch held at that moment is cancelled where it was, at 480, 320, and the move that
    // follows belongs to no finger.
    devices.releaseEverything();
    move(310, 160);
    EXPECT_THAT(heard, testing::ElementsAre("moved 100 600", "ended 100 600", "cancelled 480 320"));
}

} // namespace
} // namespace cliffhop
