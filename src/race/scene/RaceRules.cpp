/*
 * Works out leans, race results, bets and tournament progress for the scene. Some functions only
 * compute, while settleBet, advanceSchedule and rewindGuide change the player's state and leave
 * saving to the caller. outcomeOf builds on toMilliseconds, and advanceSchedule expects the
 * tournament that currentTournament returns.
 */
#include "race/scene/RaceRules.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>
#include <cmath>

namespace cliffhop {
namespace {

constexpr float kFullLeanDegrees = 30;
constexpr float kLeastLean = 0.1f;

} // namespace

bool isCurrentStage(StageKey stage) {
    return app().getCurMapID() == stage.mapId && app().getCurStageID() == stage.stageId;
}

void rewindGuide() {
    if (!states().getIsShowTeach())
        return;
    // On the challengers' stage the guide goes back to step 1, anywhere else to step 0.
    if (KvTeachGuide* guide = app().getTeachGuideInfo(states().getTeachIndex()))
        guide->setCurSchedule(isCurrentStage(kChallengerLesson) ? 1 : 0);
}

// 45 degrees give 1 and 15 give 0.5. Below about 3 degrees the lean is 0, so a hand that isn't
// quite still doesn't steer.
float leanForTilt(float degrees) {
    const float lean = std::clamp(degrees / kFullLeanDegrees, -1.0f, 1.0f);
    return std::abs(lean) < kLeastLean ? 0 : lean;
}

int toMilliseconds(float time) {
    // An opponent's time comes from a downloaded file, and may be anything.
    constexpr float kLongest = 1e6f;
    // Converting a float too large for int is undefined. The limit gives 1,000,000,000, which
    // fits, and NaN fails the comparison and so takes the limit too.
    return static_cast<int>((std::abs(time) < kLongest ? time : kLongest) * 1000);
}

GameOutcome outcomeOf(float ownTime, float opponentTime) {
    const int own = toMilliseconds(ownTime);
    const int opponent = toMilliseconds(opponentTime);
    if (own == opponent)
        return GameOutcome::Draw;
    return own < opponent ? GameOutcome::Victory : GameOutcome::Defeat;
}

// With a bet of 100, a victory pays 200, the stake and as much again, and returns 100. A draw pays
// back 100, and a defeat pays nothing and returns -100.
int settleBet(GameOutcome outcome, int bet) {
    switch (outcome) {
    case GameOutcome::Victory:
        states().updateMissionState(ChallengeType::Activity, challenge::kWinMultiplayer);
        states().addMoney(saturatingAdd(bet, bet));
        states().setSumGetCoinsByMgame(saturatingAdd(states().getSumGetCoinsByMgame(), bet));
        return bet;
    case GameOutcome::Draw: states().addMoney(bet); return bet;
    default: return -bet;
    }
}

// Opponents who didn't finish are passed over, an equal time still wins, and with no opponents
// finishing is enough.
bool winsMatch(int result, float time, std::span<const Ref<KvPlayerInfo>> opponents) {
    const auto wasFaster = [time](const Ref<KvPlayerInfo>& opponent) {
        return opponent->valid == kMatchFinished && opponent->raceTime < time;
    };
    return result == kMatchFinished && std::ranges::none_of(opponents, wasFaster);
}

KvTournamentInfo* currentTournament() {
    const int index = states().getCurTournamentIndex();
    auto& tournaments = tables().tournaments;
    return index >= 0 && index < std::ssize(tournaments) ? &tournaments[static_cast<std::size_t>(index)] : nullptr;
}

// With three matches, schedule 1 moves on to 2. After schedule 2 the tournament is closed and the
// next index taken. After the last tournament the index stays, and Won replaces the Running set
// first.
void advanceSchedule(KvTournamentInfo& tournament) {
    states().setCurTournamentState(TournamentState::Running);
    if (const int match = tournament.getCurSchedule() + 1; match < std::ssize(tournament.matches))
        return tournament.setCurSchedule(match);

    tournament.setCurState(1);
    if (const int next = states().getCurTournamentIndex() + 1; next < std::ssize(tables().tournaments))
        states().setCurTournamentIndex(next);
    else
        states().setCurTournamentState(TournamentState::Won);
}

} // namespace cliffhop
