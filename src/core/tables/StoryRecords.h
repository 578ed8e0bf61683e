// What the characters say: the new player's guides, and the talks before a challenger's stage.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <string>
#include <vector>

namespace cliffhop {

/// One step of a guide.
struct KvGuideInfo {
    int index = 0;
    int eventType = 0;
    int subType = 0;
    Vec2 position;
    int relatedId = 0;
    std::string description;
};

struct KvTeachGuide {
    int getCurSchedule() const { return schedule_; }
    void setCurSchedule(int value) { schedule_ = value; }
    int getCurState() const { return state_; }
    void setCurState(int value) { state_ = value; }

    short index = 0;
    std::vector<KvGuideInfo> steps;

private:
    int schedule_ = 0;
    int state_ = 0;
};

/// One line of a talk.
struct KvTalkingInfo {
    int index = 0;
    int eventType = 0;
    int relatedId = 0;
    std::string description;
};

struct KvBossTalking {
    short index = 0;
    short mapId = 0;
    short stageId = 0;
    std::vector<KvTalkingInfo> lines;
};

} // namespace cliffhop
