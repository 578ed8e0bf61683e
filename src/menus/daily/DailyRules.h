// What the player's choices on the sign-in, missions and challenge panels do to the saved progress. Nothing here
// flushes.
#pragma once

#include "core/tables/MissionRecords.h"

#include <array>

namespace cliffhop {

// Sign-in.

/// Whether it is the next day of the cycle, and the player has not signed today.
bool isDueToday(const KvDailySignInfo& day);
/// Marks and counts the day, and grants its reward.
void signIn(KvDailySignInfo& day);

// Awards for activeness and for integral.

inline constexpr std::array kActivenessThresholds{25, 50, 75, 100};

/// 0 once the last is reached.
int activenessToNextAward(int activeness);
bool isCollected(const ThresholdAward& award);
void collectAward(ThresholdAward& award);

// Challenges. A `challenge` is one of tables().currentChallenges.

/// Where the main menu leads the player after the challenge panel.
enum class ChallengeExit { None = 0, Maps = 1, Multiplayer = 2, Garage = 3, Store = 4, GiftBag = 5 };

inline constexpr int kRefreshJewels = 20;

/// Where that challenge is played.
ChallengeExit placeOfChallenge(const KvMissionInfoData& mission);
/// Its description in the player's language, with its stage and target filled in.
std::string describeChallenge(const KvMissionInfoData& mission);

/// Whether a challenge is under way.
bool judgeIsAcceptMission();
/// Whether every challenge on offer has reached its target.
bool judgeIsRefresh();
bool isRefreshFree();

/// Draws three new challenges. False, with nothing changed, when that costs more jewels than the player has.
[[nodiscard]] bool refreshChallenges();
/// Blocks the others.
void acceptChallenge(KvCurMissionInfo& challenge);
/// Puts all that are not collected on offer again. Progress is kept.
void giveUpChallenge();
/// Spends one of the day's challenges and returns the integral earned. After the last of a draw it draws anew,
/// which ends `challenge`.
int collectChallenge(KvCurMissionInfo& challenge);

} // namespace cliffhop
