/*
 * Makes saves fail by putting a folder in the place of their temporary file, and checks that the
 * player is told of the first failure, not of the next, and again once a save has worked in
 * between. The whole sequence runs once per language, each time with a new player.
 */
#include "engine/files/Files.h"
#include "support/Scenario.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace cliffhop {
namespace {

using testing::Contains;
using testing::HasSubstr;

using Saving = support::Scenario;

TEST_F(Saving, AFailedSaveIsToldOnceInThePlayersLanguageUntilASaveWorks) {
    const std::pair<DeviceLanguage, const char*> languages[] = {
        {DeviceLanguage::English, "Your progress could not be saved."},
        {DeviceLanguage::Chinese, "无法保存游戏进度。"},
        {DeviceLanguage::Japanese, "進行状況を保存できませんでした。"},
    };
    // A folder where the save's temporary file goes makes every save fail, even for root.
    const std::string blocker = folder_.path(fmt::format("mdt.xml.{}.tmp", getpid()));
    // The main menu saves before it asks whether to quit.
    const auto saveAndStay = [this] { play("key back press\nwait 0.5\ntap KvBase/KvCancelBtn\nwait 4"); };
    for (const auto& [language, told] : languages) {
        SCOPED_TRACE(told);
        // The app is stopped before its files are removed, so that it cannot write them again.
        stop();
        removeFile(folder_.path("mdt.xml")); // A new player speaks the device's language.
        removeFile(folder_.path("mdt_bak.xml"));
        startAtMenu({.language = language});
        // The obstacle goes up only when the menu is reached, so the start itself is not
        // disturbed.
        std::filesystem::create_directory(blocker);

        play("key back press\nwait 0.5");
        EXPECT_TRUE(sees(told));
        EXPECT_THAT(log_, Contains(HasSubstr("could not be saved to " + folder_.path("mdt.xml") + ": Is a directory")));
        // Cancelling keeps the app running, and four seconds are enough for the message to
        // disappear.
        play("tap KvBase/KvCancelBtn\nwait 4");
        EXPECT_FALSE(sees(told));

        play("key back press\nwait 0.5");
        EXPECT_FALSE(sees(told)) << "told again";
        play("tap KvBase/KvCancelBtn\nwait 4");

        std::filesystem::remove(blocker);
        saveAndStay();
        std::filesystem::create_directory(blocker);
        play("key back press\nwait 0.5");
        EXPECT_TRUE(sees(told)) << "not told after a save that worked";
        play("tap KvBase/KvCancelBtn\nwait 4");
        std::filesystem::remove(blocker);
    }
}

} // namespace
} // namespace cliffhop
