/*
 * Launches the game twice on one save and checks that the splash shows both times, while the new
 * player is reported to tracking at the first launch and not again.
 */
#include "core/save/GameStates.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using Launch = support::Scenario;

TEST_F(Launch, ShowsTheSplashAndKnowsThePlayerNextTime) {
    const auto newPlayers = [this] {
        return std::ranges::count_if(host().calls, [](auto& call) { return call.starts_with("trackEvent(new_user,"); });
    };
    start({.language = DeviceLanguage::Japanese, .size = {1024, 768}});
    play("until splash 1");
    EXPECT_EQ(newPlayers(), 1);

    restart(60);
    EXPECT_TRUE(sees("splash"));
    EXPECT_EQ(newPlayers(), 1);
    EXPECT_EQ(states().getLaunchCount(), 2);
}

} // namespace
} // namespace cliffhop
