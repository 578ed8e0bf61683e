// The main menu's rules, apart from its pictures: stages, gifts, new-item marks and the news of settled games.
#pragma once

#include "core/dialogs/KvUnLockedCelebration.h"
#include "core/tables/OnlineRecords.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cliffhop {

class DateTime;
struct KvMapData;
struct KvStageDate;

/// Locked, with a price in jewels.
bool isForSale(const KvStageDate& stage);
/// Opens every free stage that follows a finished one.
void unlockEarnedStages(KvMapData& map);
/// Takes the jewels, opens the stage and saves. False, with nothing changed, when the jewels are short.
[[nodiscard]] bool buyStage(KvStageDate& stage);

/// A rider or a motorbike.
struct Role {
    Unlocked kind;
    int id;
};

/// Either items or a role.
struct Gift {
    std::string_view items; ///< An item command.
    std::optional<Role> role;
};

inline constexpr int kEventGiftJewels = 200;

/// The gift of a player who has had that many.
Gift sevenDayGift(int giftsGiven);
/// False when there is no such role, or the player has it already.
[[nodiscard]] bool unlockRole(Role role);
/// Whether the December gift is on offer that day.
bool isEventSeason(const DateTime& date);

/// Whether one of the current challenges is waiting to be collected.
bool hasChallengeToCollect();
/// Whether the highest activeness award that the player has reached is waiting to be collected.
bool hasActivenessAwardToCollect();

/// A line for each of the first three settled games, and "..." after the third.
std::string settledGamesText(std::span<const Ref<KvMultiGameRecord>> games);

} // namespace cliffhop
