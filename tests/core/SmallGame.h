// A started game on small tables of its own, so that tuning the shipped content does not move these tests.
#pragma once

#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace support {

/// Maps 1 (three stages) and 2; motorbikes 1 and 2; riders 0 and 1; the items 0, 1, 3, part 10 (ten to a stack),
/// part 11 and blueprint 20; daily missions 2 and 10; and the challenges below, all on map 1's second stage.
class SmallGame : public EngineTest {
protected:
    enum Challenge { kWinsWithStars = 1, kStarsInOneRace, kFrontFlips, kBackFlips, kAllLives, kBuyParts };

    SmallGame();

    /// Replaces an asset; it counts from the next start.
    void writeTable(std::string_view file, std::string_view rows);
    void writeStrings(std::string_view file, std::string_view key, std::string_view text);

    /// Ends the game, which saves, and starts it again.
    void restartGame();
    /// Ends the game without a save, and leaves an engine that has none.
    void killGame();
    std::optional<std::string> launch();

    /// Makes that challenge the only current one, and the active one.
    cliffhop::KvCurMissionInfo& accept(Challenge challenge);

    TempFolder assets_;
};

} // namespace support
