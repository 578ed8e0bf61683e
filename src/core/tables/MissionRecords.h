// Daily missions, challenges, sign-in days and their awards. Names and descriptions are text keys.
#pragma once

#include "core/base/MissionCodes.h"

#include <string>

namespace cliffhop {

struct KvDailyMissionInfo {
    /// Progress toward the target. Saved.
    int getCurSchedule() const { return schedule_; }
    void setCurSchedule(int value) { schedule_ = value; }
    /// -1 until the target is reached, then 1.
    int getIsFinished() const { return finished_; }
    void setIsFinished(int value) { finished_ = value; }

    int id = 0; ///< A DailyTask.
    std::string name;
    int type = 0;
    int subType = 0;
    int target = 3;
    int activeness = 0; ///< Added to the day's when the mission is finished.

private:
    int schedule_ = 0;
    int finished_ = -1;
};

/// A challenge.
struct KvMissionInfoData {
    bool is(ChallengeType wantedType, int wantedSubType) const {
        return type == static_cast<int>(wantedType) && subType == wantedSubType;
    }

    int id = 0;
    std::string name;
    std::string icon;
    int mapId = 0;
    int stageId = 0; ///< From 1, unlike a stage's own id.
    int type = 0;    ///< A ChallengeType.
    int subType = 0;
    int target = 0;   ///< sub_num
    int integral = 0; ///< Added to the day's when the challenge is collected.
    std::string description;
};

/// One of the three challenges on offer. Saved.
struct KvCurMissionInfo {
    explicit KvCurMissionInfo(int missionCode = 0) : code(missionCode) {}

    int getCurSchedule() const { return schedule_; }
    void setCurSchedule(int value) { schedule_ = value; }
    ChallengeState getCurState() const { return state_; }
    void setCurState(ChallengeState value) { state_ = value; }

    int code; ///< The id of its KvMissionInfoData.

private:
    int schedule_ = 0;
    ChallengeState state_ = ChallengeState::Offered;
};

struct KvDailySignInfo {
    /// -1 until the day is signed. Saved.
    int getIsFinished() const { return finished_; }
    void setIsFinished(int value) { finished_ = value; }

    int id = 0;
    std::string award; ///< An item command.

private:
    int finished_ = -1;
};

/// An award for reaching a number of points in one day.
struct ThresholdAward {
    ThresholdAward() = default;
    ThresholdAward(int points, std::string command) : threshold(points), award(std::move(command)) {}

    /// -1 until it is collected. Saved.
    int getIsFinished() const { return finished_; }
    void setIsFinished(int value) { finished_ = value; }

    int threshold = 0;
    std::string award; ///< An item command.

private:
    int finished_ = -1;
};

/// For the activeness that daily missions bring.
using KvDailyMissionAward = ThresholdAward;
/// For the integral that challenges bring.
using KvMissionAward = ThresholdAward;

} // namespace cliffhop
