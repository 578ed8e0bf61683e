// The race scene's rules, apart from its pictures. Times are seconds. Nothing here saves.
#pragma once

#include "core/tables/OnlineRecords.h"

#include <span>

namespace cliffhop {

struct KvTournamentInfo;

struct StageKey {
    int mapId;
    int stageId;
};

/// Where the controls are explained.
inline constexpr StageKey kFirstStage{1, 0};
/// Where the challengers are explained, and the new player's guide takes up its second part.
inline constexpr StageKey kChallengerLesson{1, 9};

bool isCurrentStage(StageKey stage);
/// For a race that is left early: the new player's guide, if it is on, goes back to the step that leads here.
void rewindGuide();

/// From -1, right back, to 1 for a device that is tilted by that many degrees.
float leanForTilt(float degrees);

// Multiplayer.

/// As the web service counts: truncated.
int toMilliseconds(float time);
/// By whole milliseconds, so that both players see the same result.
GameOutcome outcomeOf(float ownTime, float opponentTime);
/// Pays out a joined race, whose bet was taken on joining, and returns the amount to announce.
int settleBet(GameOutcome outcome, int bet);

// The tournament.

inline constexpr int kMatchFinished = 1;
inline constexpr int kMatchCrashed = -1;

/// Finished, and no later than any opponent who finished.
bool winsMatch(int result, float time, std::span<const Ref<KvPlayerInfo>> opponents);
/// Null when the saved index names none.
KvTournamentInfo* currentTournament();
/// After a won match of the current tournament: on to its next match, to the next tournament, or to having won all.
void advanceSchedule(KvTournamentInfo& tournament);

} // namespace cliffhop
