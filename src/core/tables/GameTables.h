// Every list of records, in the order of its table. GameApp owns them and has the look-ups by id.
// They are filled at start-up and never again, so a pointer to a record stays good for the whole run; only the
// current challenges are drawn anew.
#pragma once

#include "core/tables/ItemRecords.h"
#include "core/tables/MapRecords.h"
#include "core/tables/MissionRecords.h"
#include "core/tables/RoleRecords.h"
#include "core/tables/StoryRecords.h"

#include <deque>
#include <vector>

namespace cliffhop {

struct GameTables {
    std::deque<KvMapData> maps; ///< A deque, because stages point at their map while the list still grows.
    std::vector<KvMotorModel> motors;
    std::vector<KvRiderModel> riders;
    std::vector<KvMotorPartInfoData> items;
    std::vector<KvDailyMissionInfo> dailyMissions;
    std::vector<KvDailyMissionAward> activenessAwards;
    std::vector<KvMissionInfoData> challenges;
    std::vector<KvCurMissionInfo> currentChallenges;
    std::vector<KvMissionAward> integralAwards;
    std::vector<KvDailySignInfo> signInDays;
    std::vector<KvGiftbagInfo> giftBags;
    std::vector<KvTournamentInfo> tournaments;
    std::vector<KvTeachGuide> guides;
    std::vector<KvBossTalking> talks;
    std::vector<KvStoreItemInfo> coinPacks;
};

/// The running game's.
GameTables& tables();

} // namespace cliffhop
