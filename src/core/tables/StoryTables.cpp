// The readers of the guides and of the talks.
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "core/tables/TableRow.h"

namespace cliffhop {
namespace {

/// Of several points joined by "|" the last holds.
void parseStepPosition(const TableElement& element, KvGuideInfo& step) {
    // Pieces under three characters are skipped, so "3,4|" keeps the point read before the bar.
    for (const std::string_view piece : splitText(getNodeText(element), '|')) {
        if (piece.size() >= 3)
            step.position = getPointByStr(piece);
    }
}

// Fills a step that parseTeachGuideData's nested list has just appended, so a child that the row
// leaves out keeps the default from KvGuideInfo.
void parseStep(const TableElement& row, KvGuideInfo& step) {
    // Built on the first call and reused for later rows. The position has a function of its own
    // because its text may hold several points, which a plain Vec2 member would pass to
    // getPointByStr whole.
    static const Field<KvGuideInfo> kFields[] = {
        {"index", &KvGuideInfo::index},      {"event_type", &KvGuideInfo::eventType},
        {"sub_type", &KvGuideInfo::subType}, {"event_rlid", &KvGuideInfo::relatedId},
        {"event_pos", parseStepPosition},    {"event_desc", &KvGuideInfo::description},
    };
    readFields(row, step, kFields);
}

// The steps sit one level down, as event_info children of teach_event, and keep their order in the
// file. A second teach_event in the row would append to the same steps.
void parseTeachGuideData(const TableElement& row, KvTeachGuide& guide) {
    static const Field<KvTeachGuide> kFields[] = {
        {"teach_index", &KvTeachGuide::index},
        {"teach_event", "event_info", &KvTeachGuide::steps, parseStep},
    };
    readFields(row, guide, kFields);
}

void parseLine(const TableElement& row, KvTalkingInfo& line) {
    static const Field<KvTalkingInfo> kFields[] = {
        {"index", &KvTalkingInfo::index},
        {"event_type", &KvTalkingInfo::eventType},
        {"event_rlid", &KvTalkingInfo::relatedId},
        {"event_desc", &KvTalkingInfo::description},
    };
    readFields(row, line, kFields);
}

// The three numbers are short, and valueOf narrows to that by a cast, so they must stay within
// 32767.
void parseTalkingData(const TableElement& row, KvBossTalking& talk) {
    static const Field<KvBossTalking> kFields[] = {
        {"talking_index", &KvBossTalking::index},
        {"talking_mapid", &KvBossTalking::mapId},
        {"talking_stageid", &KvBossTalking::stageId},
        {"talking_event", "event_info", &KvBossTalking::lines, parseLine},
    };
    readFields(row, talk, kFields);
}

} // namespace

// Calling this twice lists the guides twice, since readTable appends without clearing.
void getTeachGuideDatas() {
    readTable("teachguide.dat", "teach_info", tables().guides, parseTeachGuideData);
}

void getBossTalkingDatas() {
    readTable("bosstalking.dat", "talking_info", tables().talks, parseTalkingData);
}

} // namespace cliffhop
