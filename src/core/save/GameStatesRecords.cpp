// The record groups: the saved part of each list of records, as one text under one key.
// An entry that names no record is skipped.
#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/base/ListText.h"
#include "core/save/GameDataMananger.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <fmt/core.h>

#include <algorithm>

namespace cliffhop {
namespace {

// The keys of one map and of one motorbike, by its id.
constexpr std::string_view kMapStateKey = "stage_state_%d";
// Map 7 gets "last_stage_7". Reading and saving share these constants, and changing one would
// leave existing progress under a key that is no longer read.
constexpr std::string_view kLastStageKey = "last_stage_%d";
constexpr std::string_view kStagesKey = "stage_datas_%d";
constexpr std::string_view kMotorStateKey = "motor_state_%d";
constexpr std::string_view kSelectedTypeKey = "motor_selectedType_%d";
constexpr std::string_view kUpgradesKey = "moto_datas_%d";

/// Stores what `entryOf` makes of each record, joined by `separator`.
template <class List, class EntryOf>
void saveList(const std::string& key, char separator, const List& records, EntryOf entryOf) {
    std::string text;
    for (const auto& record : records) {
        // The separator goes only between entries, as in "1,5|2,3". A list without records still
        // overwrites the text stored before.
        if (!text.empty())
            text += separator;
        text += entryOf(record);
    }
    saveStore().setStringForKey(key.c_str(), text);
}

template <class Visitor>
void readList(const std::string& key, char separator, Visitor visit) {
    const std::string text = saveStore().getStringForKey(key.c_str());
    // Any separator other than '|' is read as a semicolon, so a new one would need its own parser
    // here as well as in saveList.
    for (const Fields& entry : separator == '|' ? barEntries(text) : semicolonEntries(text))
        visit(entry);
}

/// Reads a list whose entries begin with the id by which `find` finds their record.
template <class Record, class Visitor>
void readById(const char* key, Record* (GameApp::*find)(int) const, Visitor visit) {
    // The record type follows from what `find` returns. Savers write from the records in memory,
    // so an entry skipped here is gone after the next save.
    readList(key, '|', [&](const Fields& entry) {
        if (Record* record = (app().*find)(entry.integer(0)))
            visit(*record, entry);
    });
}

std::string pairOf(int id, int value) {
    return fmt::format("{},{}", id, value);
}

// Values beyond the range of short wrap around: with 16 bits, 70000 becomes 4464.
short shortAt(const Fields& entry, std::size_t index) {
    return static_cast<short>(entry.integer(index));
}

// A generic lambda, so that the awards and the sign-in days can share it although their types
// differ.
constexpr auto readFinished = [](auto& record, const Fields& entry) { record.setIsFinished(entry.integer(1)); };

// An award has no separate id in the save; its threshold is the key by which it is found again.
// Changing a threshold in the table therefore orphans the saved flag.
std::string awardEntry(const ThresholdAward& award) {
    return pairOf(award.threshold, award.getIsFinished());
}

std::string itemEntry(const KvMotorPart& item) {
    return pairOf(item.code, item.getItemCount());
}

// The lookup only confirms that the code still exists. Entries are appended as they come, so a
// repeated code yields separate entries, which getItemCountByCode adds together.
std::vector<KvMotorPart> readItems(const char* key) {
    std::vector<KvMotorPart> items;
    readById(key, &GameApp::getMotoPartInfoDataByCode, [&](const KvMotorPartInfoData& kind, const Fields& entry) {
        items.emplace_back(kind.code, entry.integer(1));
    });
    return items;
}

/// File ids come from the web service, and must not be able to break the list apart or cut it short.
std::string withoutSeparators(std::string text) {
    // '|' may stay, because the list that uses this is split at semicolons.
    std::erase_if(text, [](char character) { return character == ',' || character == ';' || character == '\0'; });
    return text;
}

} // namespace

// Gift bags are not among the groups and have their own pair of methods. The flag is set last,
// once every group has been read.
void GameStates::readRecordGroups() {
    readStageDatas();
    readInventoryDatas();
    readRiderDatas();
    readMotorDatas();
    readDailyMissionDatas();
    readDailyMissionAward();
    readMissionAward();
    readCurMissionInfo();
    readDailySignInfo();
    readNetGameRecords();
    readTournamentDatas();
    recordGroupsRead_ = true;
}

// Writes whatever the records hold at the moment, so calling it before readRecordGroups would
// replace the saved progress with the initial values.
void GameStates::saveRecordGroups() {
    saveStageDatas();
    saveInventoryDatas();
    saveRiderDatas();
    saveMotorDatas();
    saveDailyMissionDatas();
    saveDailyMissionAward();
    saveMissionAward();
    saveCurMissionInfo();
    saveDailySignInfo();
    saveNetGameRecords();
    saveTournamentDatas();
}

void GameStates::readStageDatas() {
    for (KvMapData& map : tables().maps) {
        const int id = map.getMapID();
        // A map without a saved state gets -1, and its last stage defaults to 1.
        map.setMapState(static_cast<short>(saveStore().getIntegerForKey(formatText(kMapStateKey, id).c_str(), -1)));
        map.lastStage = saveStore().getIntegerForKey(formatText(kLastStageKey, id).c_str(), 1);
        readList(formatText(kStagesKey, id), ';', [&](const Fields& entry) {
            // The first field is the stage's position counted from 0, as saveStageDatas writes it,
            // not the stage's own id.
            KvStageDate* stage = map.getTagStage(entry.integer(0));
            if (!stage)
                return;
            stage->setStageState(shortAt(entry, 1));
            stage->setStageLevel(shortAt(entry, 2));
            stage->setBestTime(entry.number(3));
            // Parsed as a number and then truncated, so a text such as "1.0" is also read as 1.
            stage->setReplayState(static_cast<short>(truncateToInt(entry.number(4))));
        });
    }
}

void GameStates::saveStageDatas() {
    for (const KvMapData& map : tables().maps) {
        const int id = map.getMapID();
        saveStore().setIntegerForKey(formatText(kMapStateKey, id).c_str(), map.getMapState());
        saveStore().setIntegerForKey(formatText(kLastStageKey, id).c_str(), map.lastStage);
        // The counter lives in the lambda and advances with each stage, so the saved order is the
        // order of `map.stages`. Inserting a stage in the middle would hand later stages their
        // neighbour's progress.
        saveList(formatText(kStagesKey, id), ';', map.stages, [position = 0](const KvStageDate& stage) mutable {
            // `{:g}` keeps six significant digits: a best time of 123.4567 is stored as 123.457.
            return fmt::format("{},{},{},{:g},{}", position++, stage.getStageState(), stage.getStageLevel(),
                               stage.getBestTime(), stage.getReplayState());
        });
    }
}

// Fills only the owned lists. The stacks stay as they were until updateInventoryItems runs.
void GameStates::readInventoryDatas() {
    parts_ = readItems("motoparts_items");
    blueprints_ = readItems("motolantu_items");
}

// The stacks are not saved, because they can be rebuilt from these two lists.
void GameStates::saveInventoryDatas() {
    saveList("motoparts_items", '|', parts_, itemEntry);
    saveList("motolantu_items", '|', blueprints_, itemEntry);
}

void GameStates::readRiderDatas() {
    readById("rider_datas", &GameApp::getTagRiderModelByID,
             [](KvRiderModel& rider, const Fields& entry) { rider.setIsUnlocked(entry.integer(1)); });
}

void GameStates::saveRiderDatas() {
    saveList("rider_datas", '|', tables().riders,
             [](const KvRiderModel& rider) { return pairOf(rider.id, rider.getIsUnlocked()); });
}

void GameStates::readMotorDatas() {
    for (KvMotorModel& motor : tables().motors) {
        // A motorbike without a saved state gets -1, and its selected type defaults to 1.
        motor.setIsUnlocked(saveStore().getIntegerForKey(formatText(kMotorStateKey, motor.id).c_str(), -1));
        motor.setCurSelectedType(saveStore().getIntegerForKey(formatText(kSelectedTypeKey, motor.id).c_str(), 1));
        readList(formatText(kUpgradesKey, motor.id), ';', [&](const Fields& entry) {
            const int typeIndex = entry.integer(0);
            // Type indexes start at 1: index 3 means `upgradeTypes[2]`. The check keeps a damaged
            // entry, or one for a type that no longer exists, from reaching outside the list.
            if (typeIndex < 1 || typeIndex > std::ssize(motor.upgradeTypes))
                return;
            KvMotorUpgradeType& type = motor.upgradeTypes[typeIndex - 1];
            type.setCurLevel(entry.integer(1));
            // A saved level may lie several steps up, hence `UpToThat`. updateCurMotorDatas passes
            // `OnlyThat` because it adds a single new level.
            motor.setMotorVal(typeIndex, type.getCurLevel(), UpgradeLevels::UpToThat);
            type.setCurUpgradeLevel(entry.integer(2));
            // The time goes through a double, which holds whole seconds exactly up to 2^53. As it
            // is wall clock time, an upgrade keeps running while the game is closed.
            type.setCurUpgradeTime(toTimestamp(do_strtod(entry.text(3))));
        });
    }
}

void GameStates::saveMotorDatas() {
    for (const KvMotorModel& motor : tables().motors) {
        saveStore().setIntegerForKey(formatText(kMotorStateKey, motor.id).c_str(), motor.getIsUnlocked());
        saveStore().setIntegerForKey(formatText(kSelectedTypeKey, motor.id).c_str(), motor.getCurSelectedType());
        // Reading uses the saved `typeIndex` as a position, so each type's index must equal its
        // place in the list plus one.
        saveList(formatText(kUpgradesKey, motor.id), ';', motor.upgradeTypes, [](const KvMotorUpgradeType& type) {
            return fmt::format("{},{},{},{}", type.typeIndex, type.getCurLevel(), type.getCurUpgradeLevel(),
                               type.getCurUpgradeTime());
        });
    }
}

void GameStates::readDailyMissionDatas() {
    readById("dailyMission", &GameApp::getDailyMissionInfoByCode, [](KvDailyMissionInfo& mission, const Fields& entry) {
        mission.setCurSchedule(entry.integer(1));
        // The finished flag is not saved but follows from the schedule: with a target of 3, a
        // saved 3 marks the mission finished. The activeness it earned is not added again here.
        if (mission.getCurSchedule() >= mission.target)
            mission.setIsFinished(1);
    });
}

void GameStates::saveDailyMissionDatas() {
    saveList("dailyMission", '|', tables().dailyMissions,
             [](const KvDailyMissionInfo& mission) { return pairOf(mission.id, mission.getCurSchedule()); });
}

void GameStates::readDailyMissionAward() {
    readById("dailymissionaward", &GameApp::getDailyMissionAwByAc, readFinished);
}

void GameStates::saveDailyMissionAward() {
    saveList("dailymissionaward", '|', tables().activenessAwards, awardEntry);
}

void GameStates::readMissionAward() {
    readById("mission_award", &GameApp::getMissionAwByIntegral, readFinished);
}

void GameStates::saveMissionAward() {
    saveList("mission_award", '|', tables().integralAwards, awardEntry);
}

void GameStates::readCurMissionInfo() {
    auto& missions = tables().currentChallenges;
    readById("cur_missionInfo", &GameApp::getMissionInfoByCode,
             [&](const KvMissionInfoData& challenge, const Fields& entry) {
                 // Only challenges still found in the table enter the list, so activeChallenge can
                 // look up their codes later.
                 KvCurMissionInfo& mission = missions.emplace_back(challenge.id);
                 mission.setCurSchedule(entry.integer(1));
                 // The state is stored as the enumerator's number, so renumbering `ChallengeState`
                 // would change the meaning of existing saves.
                 mission.setCurState(static_cast<ChallengeState>(entry.integer(2)));
             });
    // The pointer is set only after the list is complete, because adding entries may move the
    // earlier ones and leave it dangling.
    activeMission_ = nullptr;
    for (KvCurMissionInfo& mission : missions) {
        // There is no early exit, so if several entries are accepted or reached, the last one
        // becomes the active challenge.
        if (mission.getCurState() == ChallengeState::Accepted || mission.getCurState() == ChallengeState::Reached)
            activeMission_ = &mission;
    }
}

void GameStates::saveCurMissionInfo() {
    saveList("cur_missionInfo", '|', tables().currentChallenges, [](const KvCurMissionInfo& mission) {
        return fmt::format("{},{},{}", mission.code, mission.getCurSchedule(), static_cast<int>(mission.getCurState()));
    });
}

void GameStates::readDailySignInfo() {
    readById("daily_signinfo", &GameApp::getSignInfoByCode, readFinished);
}

void GameStates::saveDailySignInfo() {
    saveList("daily_signinfo", '|', tables().signInDays,
             [](const KvDailySignInfo& day) { return pairOf(day.id, day.getIsFinished()); });
}

void GameStates::readTournamentDatas() {
    readById("tournament_data", &GameApp::getTournamentInfoByType,
             [](KvTournamentInfo& tournament, const Fields& entry) {
                 tournament.setCurSchedule(entry.integer(1));
                 tournament.setCurState(shortAt(entry, 2));
             });
    // These three belong to the player's current tournament rather than to any one record, so they
    // have their own keys beside the list.
    tournamentIndex_ = saveStore().getIntegerForKey("tournament_index");
    tournamentState_ = static_cast<TournamentState>(saveStore().getIntegerForKey("tournament_state"));
    tournamentRejoins_ = static_cast<short>(saveStore().getIntegerForKey("tournament_rejoin"));
}

void GameStates::saveTournamentDatas() {
    saveList("tournament_data", '|', tables().tournaments, [](const KvTournamentInfo& tournament) {
        return fmt::format("{},{},{}", tournament.type, tournament.getCurSchedule(), tournament.getCurState());
    });
    saveStore().setIntegerForKey("tournament_index", tournamentIndex_);
    // Stored as a number, so the enumerators of `TournamentState` must keep their values.
    saveStore().setIntegerForKey("tournament_state", static_cast<int>(tournamentState_));
    saveStore().setIntegerForKey("tournament_rejoin", tournamentRejoins_);
}

// Not called by readRecordGroups, so gift bags have to be read and saved on their own.
void GameStates::readGiftBagInfo() {
    readById("Gift_bag", &GameApp::getGiftByCode,
             [](KvGiftbagInfo& gift, const Fields& entry) { gift.setSellState(entry.integer(1)); });
}

void GameStates::saveGiftBagInfo() {
    saveList("Gift_bag", '|', tables().giftBags,
             [](const KvGiftbagInfo& gift) { return pairOf(gift.code, gift.getSellState()); });
}

void GameStates::readNetGameRecords() {
    // Records are appended below, so without clearing first a second read would double the list.
    clearNetGameRecordsList();
    readList("net_game_rcds", ';', [this](const Fields& entry) {
        // The reference is to the record itself, not to its place in the list. The fields that
        // follow are read by position and must keep the order used in saveNetGameRecords.
        KvMultiGameRecord& game = *netGames_.emplace_back(make<KvMultiGameRecord>());
        game.gameId = entry.integer(0);
        game.settled = entry.integer(1) != 0;
        game.role = static_cast<GameRole>(entry.integer(2));
        game.result = static_cast<GameOutcome>(entry.integer(3));
        game.opponentName = entry.text(4);
        game.opponentLevel = shortAt(entry, 5);
        game.year = shortAt(entry, 6);
        game.month = shortAt(entry, 7);
        game.day = shortAt(entry, 8);
        game.bet = entry.integer(9);
        game.mapId = shortAt(entry, 10);
        game.betTier = shortAt(entry, 11);
        game.opponentFileId = entry.text(12);
        game.ownFileId = entry.text(13);
        game.stageId = shortAt(entry, 14);
        game.status = entry.integer(15);
    });
}

void GameStates::saveNetGameRecords() {
    saveList("net_game_rcds", ';', netGames_, [](const Ref<KvMultiGameRecord>& game) {
        // `{:d}` writes the flag as 1 or 0; the default would print "true" or "false", which is
        // not the integer the reader expects. A stray comma in a file id would shift every field
        // after it, so both ids are stripped of separators.
        return fmt::format("{},{:d},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", game->gameId, game->settled,
                           static_cast<int>(game->role), static_cast<int>(game->result),
                           GameApp::checkPlayerName(game->opponentName), game->opponentLevel, game->year, game->month,
                           game->day, game->bet, game->mapId, game->betTier, withoutSeparators(game->opponentFileId),
                           withoutSeparators(game->ownFileId), game->stageId, game->status);
    });
}

void GameStates::recordNetGameInfo(Ref<KvMultiGameRecord> record) {
    // Must come before the push, which moves the reference out of `record`. The record must not be
    // null.
    record->status = KvMultiGameRecord::kStored;
    netGames_.push_back(std::move(record));
    if (netGames_.size() > kMaxGameRecords)
        netGames_.erase(netGames_.begin(), netGames_.end() - kMaxGameRecords);
}

// The list keeps ownership, so the pointer should not be held beyond the record's stay there. If
// an id occurs twice, the earlier record is returned.
KvMultiGameRecord* GameStates::getTagGameRecord(int gameId) const {
    const auto found = std::ranges::find(netGames_, gameId, &KvMultiGameRecord::gameId);
    return found == netGames_.end() ? nullptr : found->get();
}

void GameStates::removeNetGameRecord(int gameId) {
    // Erases by identity rather than by id, so a second record with the same id would stay. An
    // unknown id changes nothing.
    if (const KvMultiGameRecord* record = getTagGameRecord(gameId))
        std::erase(netGames_, record);
}

} // namespace cliffhop
