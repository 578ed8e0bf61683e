// Records by id.
#include "core/app/GameApp.h"
#include "core/tables/GameTables.h"

#include <algorithm>

namespace cliffhop {
namespace {

// Finds records in the game's tables by walking a list and returning a pointer to the first one
// whose key matches, or null. The key may be a data member, a getter or a lambda, and the result
// is const when the list is. The pointers lead into the tables themselves: a change through them
// changes the game's data, and one into currentChallenges dies when that list is redrawn. Lookups
// that start from another record accept null and pass it on, so they can be chained without checks
// in between.
template <class List, class Id, class IdOf>
auto* findById(List& records, const Id& id, IdOf idOf) {
    const auto found = std::ranges::find(records, id, idOf);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

KvMapData* GameApp::getTagMapByID(int id) const {
    return findById(tables_->maps, id, &KvMapData::getMapID);
}

KvMapData* GameApp::getNextMap(const KvMapData* map) const {
    // Relies on consecutive ids: from map 3 it looks for 4, and the last map or a gap in the
    // numbers gives null.
    return map ? getTagMapByID(map->getMapID() + 1) : nullptr;
}

KvStageDate* GameApp::getNextStage(const KvStageDate* stage) const {
    // Searches the stage's own map, so the step past its last stage does not lead into the next
    // map.
    return stage ? stage->getMapInfo()->getTagStage(stage->getStageID() + 1) : nullptr;
}

KvMapData* GameApp::currentMap() const {
    // Looked up on each call, so a change of mapId_ takes effect at once.
    return getTagMapByID(mapId_);
}

KvStageDate* GameApp::currentStage() const {
    KvMapData* map = currentMap();
    return map ? map->getTagStage(stageId_) : nullptr;
}

KvMotorModel* GameApp::getTagMotorModelByID(int id) const {
    return findById(tables_->motors, id, &KvMotorModel::id);
}

KvMotorUpgradeType* GameApp::getTagMotorUpgradeTypeByID(int motorId, int typeIndex) const {
    KvMotorModel* motor = getTagMotorModelByID(motorId);
    // typeIndex is compared with the stored field and is not a position in the list.
    return motor ? findById(motor->upgradeTypes, typeIndex, &KvMotorUpgradeType::typeIndex) : nullptr;
}

const KvMotorUpgradeData* GameApp::getTagMotorUpgradeDatasByLevel(const KvMotorUpgradeType* type, int level) const {
    return type ? findById(type->levels, level, &KvMotorUpgradeData::level) : nullptr;
}

KvRiderModel* GameApp::getTagRiderModelByID(int id) const {
    return findById(tables_->riders, id, &KvRiderModel::id);
}

KvMotorPartInfoData* GameApp::getMotoPartInfoDataByCode(int code) const {
    return findById(tables_->items, code, &KvMotorPartInfoData::code);
}

KvDailyMissionInfo* GameApp::getDailyMissionInfoByCode(int id) const {
    return findById(tables_->dailyMissions, id, &KvDailyMissionInfo::id);
}

KvDailyMissionAward* GameApp::getDailyMissionAwByAc(int threshold) const {
    // The threshold must match exactly: with awards at 20 and 40, asking for 30 gives null, not
    // the award at 20.
    return findById(tables_->activenessAwards, threshold, &KvDailyMissionAward::threshold);
}

KvMissionAward* GameApp::getMissionAwByIntegral(int threshold) const {
    return findById(tables_->integralAwards, threshold, &KvMissionAward::threshold);
}

KvCurMissionInfo* GameApp::getCurMissionInfoByCode(int code) const {
    // Covers the challenges now drawn; getMissionInfoByCode searches the whole table they are
    // drawn from.
    return findById(tables_->currentChallenges, code, &KvCurMissionInfo::code);
}

KvMissionInfoData* GameApp::getMissionInfoByCode(int code) const {
    return findById(tables_->challenges, code, &KvMissionInfoData::id);
}

KvDailySignInfo* GameApp::getSignInfoByCode(int code) const {
    return findById(tables_->signInDays, code, &KvDailySignInfo::id);
}

KvGiftbagInfo* GameApp::getGiftByCode(int code) const {
    return findById(tables_->giftBags, code, &KvGiftbagInfo::code);
}

KvTournamentInfo* GameApp::getTournamentInfoByType(int type) const {
    return findById(tables_->tournaments, type, &KvTournamentInfo::type);
}

KvTeachGuide* GameApp::getTeachGuideInfo(int index) const {
    return findById(tables_->guides, index, &KvTeachGuide::index);
}

KvBossTalking* GameApp::getBossTakingInfoByIndex(int index) const {
    return findById(tables_->talks, index, &KvBossTalking::index);
}

KvBossTalking* GameApp::getBossTakingInfoById(int mapId, int stageId) const {
    // Map and stage have to match together, so both go into one pair that serves as the key.
    return findById(tables_->talks, std::pair(mapId, stageId),
                    [](const KvBossTalking& talk) { return std::pair<int, int>(talk.mapId, talk.stageId); });
}

const KvTalkingInfo* GameApp::getTalkingInfoByType(const KvBossTalking* talk, int type) const {
    return talk ? findById(talk->lines, type, &KvTalkingInfo::eventType) : nullptr;
}

} // namespace cliffhop
