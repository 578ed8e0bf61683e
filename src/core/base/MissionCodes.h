// What the game reports to the daily missions and the challenges, by the numbers that their tables use.
#pragma once

#include "kit/base/Namespace.h"

namespace cliffhop {

/// The "mission_id" of a daily mission.
enum class DailyTask {
    SignIn = 1,
    WinRace = 2,
    StartUpgrade = 3,
    FinishUpgrade = 4,
    JoinMultiplayer = 5,
    RaceChallenger = 6,
    WinWithAllLives = 7,
    BackFlips = 8,
    FrontFlips = 9,
    FinishChallenge = 10,
    WatchRecordedRun = 11,
    CreateMultiplayer = 12,
};

/// The "type_id" of a challenge.
enum class ChallengeType {
    Stars = 1,
    Flips = 2,
    AllLives = 3,
    Activity = 4,
    Upgrade = 5,     ///< The sub-type is the part's type index.
    SpendJewels = 6, ///< The sub-type is a Spending.
};

/// The "sub_type" of a challenge, by its type.
namespace challenge {
inline constexpr int kWinsWithStars = 1, kStarsInOneRace = 2;
inline constexpr int kFrontFlips = 1, kBackFlips = 2;
inline constexpr int kNoLifeLost = 1;
inline constexpr int kWinMultiplayer = 1, kPlayMultiplayer = 2, kWatchRecordedRun = 3;
} // namespace challenge

enum class ChallengeState { Blocked = -2, Offered = -1, Accepted = 0, Reached = 1, Collected = 2 };

/// The moments of a race at which the challenges are checked.
enum class RaceReport { Won = 0, Lost = 1, Results = 2 };

} // namespace cliffhop
