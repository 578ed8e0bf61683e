// The tournament lobby's rules, apart from its pictures. Nothing here saves unless it says so.
#pragma once

#include "core/tables/OnlineRecords.h"
#include "menus/garage/Purchase.h"
#include "network/ServiceRecords.h"

#include <span>
#include <vector>

namespace cliffhop {

struct KvTournamentInfo;

// The schedule.

/// Puts a saved index or match number that the table does not have back to the first, and saves if it had to.
void repairSchedule();
/// How much of the whole schedule lies behind the player, from 0 to 100.
float schedulePercent(int tournamentIndex, int schedule);
/// Which recorded runs the tournament's next match is raced against.
GetSampleGameListArgs opponentsWanted(const KvTournamentInfo& tournament, int tournamentIndex);

// Awards.

enum class Award : short { NotWon = 0, Due = 1, Taken = 2 };

Award awardOf(const KvTournamentInfo& tournament);
/// Grants it if it is due, and says whether it was.
[[nodiscard]] bool takeAward(KvTournamentInfo& tournament);

// Coming back after a defeat.

Price rejoinPrice();
/// Pays, starts the current tournament afresh and saves. False, and nothing done, when the player is short.
[[nodiscard]] bool rejoinTournament();

// The starting grid.

inline constexpr int kGridSlots = 6;

/// The player in slot 0, then an opponent for each of the first runs, all under different names.
std::vector<Ref<KvPlayerInfo>> drawGrid(std::span<const SampleGameList> runs);

} // namespace cliffhop
