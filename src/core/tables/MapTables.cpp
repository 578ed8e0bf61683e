// The readers of the maps and of the tournaments.
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "core/tables/TableRow.h"

namespace cliffhop {
namespace {

// A stage's members are private, so the entries name setters. State, stars and best time have no
// entry because they belong to the saved progress: a stage fresh from the table is locked, at -1,
// with no stars.
void parseStage(const TableElement& row, KvStageDate& stage) {
    static const Field<KvStageDate> kFields[] = {
        {"index", &KvStageDate::setStageID},
        {"type", &KvStageDate::setStageType},
        {"unlock", &KvStageDate::setUnlockCost},
        {"diff", &KvStageDate::setStageDifficulty},
        {"skip_cost", &KvStageDate::setSkipCost},
        {"replay_cost", &KvStageDate::setReplayCost},
        {"rank_time", &KvStageDate::setRankTime},
        {"exp", &KvStageDate::setExp},
        {"money", &KvStageDate::setMoney},
        {"map_file", &KvStageDate::setMapFile},
        {"lw_prop", &KvStageDate::setLuckyWheelProps},
        {"lw_rcost", &KvStageDate::setLuckyWheelCost},
        {"xc_name", &KvStageDate::setChallengerName},
    };
    readFields(row, stage, kFields);
}

void parseStages(const TableElement& list, KvMapData& map) {
    // Each stage gets its map's address before its own row is read. The order of the elements
    // fixes the position that getTagStage() goes by, so index has to count from 0 in that same
    // order. The reference from emplace_back() serves this one row only, since the next stage may
    // move the vector's contents.
    forEachChild(list, "stage", [&](const TableElement& row) { parseStage(row, map.stages.emplace_back(&map)); });
}

void parseMapNodeData(const TableElement& row, KvMapData& map) {
    static const Field<KvMapData> kFields[] = {
        {"map_index", &KvMapData::setMapID},
        {"map_name", &KvMapData::setMapName},
        {"stage_infos", parseStages},
    };
    readFields(row, map, kFields);
}

void parseMatch(const TableElement& row, KvMatchInfo& match) {
    static const Field<KvMatchInfo> kFields[] = {
        {"index", &KvMatchInfo::index},
        {"map_id", &KvMatchInfo::mapId},
        {"stage_id", &KvMatchInfo::stageId},
    };
    readFields(row, match, kFields);
}

void parseTournamentData(const TableElement& row, KvTournamentInfo& tournament) {
    // The matches entry names the enclosing element, the element of one record, the list and the
    // reader for a record. Schedule and state are not read here and start at 0.
    static const Field<KvTournamentInfo> kFields[] = {
        {"tournament_type", &KvTournamentInfo::type},
        {"rewards", &KvTournamentInfo::rewards},
        {"matches", "match", &KvTournamentInfo::matches, parseMatch},
    };
    readFields(row, tournament, kFields);
}

} // namespace

// One row passes through parseMapNodeData(), parseStages() and parseStage(), so a map's stages are
// filled along with the map.
void getMapDatas() {
    readTable("md.dat", "map_info", tables().maps, parseMapNodeData);
}

void getTournamentDatas() {
    readTable("tournament.dat", "tournament_info", tables().tournaments, parseTournamentData);
}

} // namespace cliffhop
