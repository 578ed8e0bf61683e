// The readers of the daily missions, the challenges and the sign-in days, and the two lists of awards.
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "core/tables/TableRow.h"

namespace cliffhop {
namespace {

// max_schedule goes to target, the goal. The player's own progress has no entry: it starts at 0,
// and the finished mark at -1.
void parseDailyMissionNodeData(const TableElement& row, KvDailyMissionInfo& mission) {
    static const Field<KvDailyMissionInfo> kFields[] = {
        {"mission_id", &KvDailyMissionInfo::id},       {"mission_name", &KvDailyMissionInfo::name},
        {"type_id", &KvDailyMissionInfo::type},        {"subType_id", &KvDailyMissionInfo::subType},
        {"max_schedule", &KvDailyMissionInfo::target}, {"add_activeness", &KvDailyMissionInfo::activeness},
    };
    readFields(row, mission, kFields);
}

// stage_id is kept as the table has it, counted from 1, while getTagStage() counts from 0. A
// stage_id of 3 therefore means position 2.
void parseMissionNodeData(const TableElement& row, KvMissionInfoData& challenge) {
    static const Field<KvMissionInfoData> kFields[] = {
        {"mission_id", &KvMissionInfoData::id},         {"mission_name", &KvMissionInfoData::name},
        {"mission_icon", &KvMissionInfoData::icon},     {"map_id", &KvMissionInfoData::mapId},
        {"stage_id", &KvMissionInfoData::stageId},      {"type_id", &KvMissionInfoData::type},
        {"sub_type", &KvMissionInfoData::subType},      {"sub_num", &KvMissionInfoData::target},
        {"mission_inte", &KvMissionInfoData::integral}, {"mission_desc", &KvMissionInfoData::description},
    };
    readFields(row, challenge, kFields);
}

// The award stays a command text here, unlike a gift bag's, which is split into items while
// loading.
void parseailySignData(const TableElement& row, KvDailySignInfo& day) {
    static const Field<KvDailySignInfo> kFields[] = {
        {"sign_id", &KvDailySignInfo::id},
        {"sign_award", &KvDailySignInfo::award},
    };
    readFields(row, day, kFields);
}

} // namespace

void getDailyMissionDatas() {
    readTable("DailyMissionInfo.dat", "DailyMission_Info", tables().dailyMissions, parseDailyMissionNodeData);
}

void getMissionDatas() {
    readTable("MissionInfo.dat", "Mission_Info", tables().challenges, parseMissionNodeData);
}

void getDailySignDatas() {
    readTable("DailySignInfo.dat", "sign_info", tables().signInDays, parseailySignData);
}

// These awards are set in code. The assignment replaces the whole list and puts each collected
// mark back to -1, so saved marks must be applied after it.
void initDailyMissionAward() {
    tables().activenessAwards = {
        {25, "3,150"},
        {50, "3,150"},
        {75, "0,2000"},
        {100, "0,2500"},
    };
}

void initMissionAward() {
    // The number is the points to reach, the text an item command with "|" between items. At 5
    // points, "10,30|0,1000" gives 30 of item 10 and 1000 of item 0.
    tables().integralAwards = {
        {5, "10,30|0,1000"},
        {8, "11,30|1,10"},
        {15, "12,10|13,10"},
        {25, "1,100|14,10"},
    };
}

} // namespace cliffhop
