// Maps, their stages and the tournaments held on them: what the tables say, and how far the player has come.
#pragma once

#include "core/base/MyInt.h"

#include <string>
#include <vector>

namespace cliffhop {

struct KvMapData;

struct KvStageDate {
    explicit KvStageDate(KvMapData* map) : map_(map) {}

    bool isChallenger() const { return type_ == 1; }
    bool isLocked() const { return state_ < 0; }
    bool isFinished() const { return state_ > 0; }

    KvMapData* getMapInfo() const { return map_; }
    void setMapInfo(KvMapData* value) { map_ = value; }
    /// Its position in its map's list, from 0.
    int getStageID() const { return id_; }
    void setStageID(int value) { id_ = value; }
    /// 1 when the player races the stage's ghost, else 0.
    short getStageType() const { return type_; }
    void setStageType(short value) { type_ = value; }
    /// On the multiplayer maps, the bet tier.
    short getStageDifficulty() const { return difficulty_; }
    void setStageDifficulty(short value) { difficulty_ = value; }
    const std::string& getMapFile() const { return trackFile_; }
    void setMapFile(std::string value) { trackFile_ = std::move(value); }
    short getUnlockCost() const { return unlockCost_; }
    void setUnlockCost(short value) { unlockCost_ = value; }
    short getSkipCost() const { return skipCost_; }
    void setSkipCost(short value) { skipCost_ = value; }
    short getReplayCost() const { return replayCost_; }
    void setReplayCost(short value) { replayCost_ = value; }
    /// Seconds.
    float getRankTime() const { return rankTime_; }
    void setRankTime(float value) { rankTime_ = value; }
    short getExp() const { return experience_; }
    void setExp(short value) { experience_ = value; }
    short getMoney() const { return coins_; }
    void setMoney(short value) { coins_ = value; }
    /// Five "code,count,percent" joined by ";".
    const std::string& getLuckyWheelProps() const { return luckyWheelPrizes_; }
    void setLuckyWheelProps(std::string value) { luckyWheelPrizes_ = std::move(value); }
    short getLuckyWheelCost() const { return luckyWheelCost_; }
    void setLuckyWheelCost(short value) { luckyWheelCost_ = value; }
    const std::string& getChallengerName() const { return challengerName_; }
    void setChallengerName(std::string value) { challengerName_ = std::move(value); }

    // Saved.
    /// -1 locked, 0 open, above 0 finished.
    short getStageState() const { return state_; }
    void setStageState(short value) { state_ = value; }
    /// Stars won, 0 to 3.
    short getStageLevel() const { return stars_; }
    void setStageLevel(short value) { stars_ = value; }
    /// Seconds; 0 without a finish.
    float getBestTime() const { return bestTime_; }
    void setBestTime(float value) { bestTime_ = value; }
    /// 1 once the recorded run is paid for.
    short getReplayState() const { return replayState_; }
    void setReplayState(short value) { replayState_ = value; }

private:
    KvMapData* map_;
    int id_ = 0;
    short type_ = 0;
    short difficulty_ = 0;
    std::string trackFile_;
    short unlockCost_ = 0;
    short skipCost_ = 10;
    short replayCost_ = 0;
    float rankTime_ = 0;
    short experience_ = 0;
    short coins_ = 0;
    std::string luckyWheelPrizes_;
    short luckyWheelCost_ = 0;
    std::string challengerName_;
    short state_ = -1;
    short stars_ = 0;
    float bestTime_ = 0;
    short replayState_ = 0;
};

/// Never copied or moved: its stages point at it.
struct KvMapData {
    KvMapData() = default;
    KvMapData(const KvMapData&) = delete;
    KvMapData& operator=(const KvMapData&) = delete;

    /// The stage at that position, or null.
    KvStageDate* getTagStage(int index);
    /// Recounts finishedStages and stars.
    void updateMapDatas();

    int getMapID() const { return id_; }
    void setMapID(int value) { id_ = value; }
    const std::string& getMapName() const { return name_; }
    void setMapName(std::string value) { name_ = std::move(value); }
    /// Below 0 locked. Saved.
    short getMapState() const { return state_; }
    void setMapState(short value) { state_ = value; }

    std::vector<KvStageDate> stages;
    int lastStage = 1; ///< The stage of the last race started here. Saved.
    int finishedStages = 0;
    int stars = 0;

private:
    int id_ = 0;
    std::string name_;
    short state_ = -1;
};

struct KvMatchInfo {
    int index = 0;
    int mapId = 0;
    int stageId = 0;
};

struct KvTournamentInfo {
    /// The position of the next match. Saved.
    int getCurSchedule() const { return schedule_; }
    void setCurSchedule(int value) { schedule_ = value; }
    /// 0 running or not begun, 1 won, 2 award taken. Saved.
    short getCurState() const { return state_; }
    void setCurState(short value) { state_ = value; }

    short type = 0;
    std::string rewards; ///< An item command.
    std::vector<KvMatchInfo> matches;

private:
    MyInt schedule_;
    short state_ = 0;
};

} // namespace cliffhop
