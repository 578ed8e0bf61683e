// The multiplayer lobby's rules, apart from its pictures: the bet ladder, the maps, and which games may be joined.
#pragma once

#include "kit/base/Namespace.h"

#include <optional>
#include <string>

namespace cliffhop {

struct GameList;
struct KvMapData;
struct KvStageDate;

inline constexpr int kBetTiers = 3;
inline constexpr int kRaceMaps = 3;

struct BetRange {
    int minimum = 0;
    int maximum = 0;
};

/// How many tiers, from the lowest, a player of that level may create a challenge in.
int tiersOffered(int level);
BetRange betRangeOf(int tier);
/// The ladder has a rung at every tenth of the range. This is the percentage of the nearest.
int nearestRung(int percent);
/// The bet on that nearest rung.
int betAt(BetRange range, int percent);

/// The multiplayer map at that place of the lobby's carousel and filter; null when the tables lack it.
KvMapData* getTagMapByIndex(int index);
/// One of the map's stages of that tier, at random; null when it has none.
const KvStageDate* drawStage(const KvMapData& map, int tier);

/// An open challenge that the lobby offers.
struct KvMultiGameRoomInfo {
    int gameId = 0;
    std::string creatorName;
    short creatorLevel = 0;
    short betTier = 0;
    short mapId = 0;
    short bet = 0;
    short riderId = 0;
    short stageId = 0;
    short motorId = 0;
};

/// Nothing for a game that cannot be raced here, or whose bet makes no sense.
std::optional<KvMultiGameRoomInfo> roomOf(const GameList& game);

} // namespace cliffhop
