// The tuning values, and a few counters and switches that last for one run. GameApp owns the one Config.
#pragma once

#include "core/base/MyInt.h"

namespace cliffhop {

class Config {
public:
    int integralMax = 25;
    MyInt challengeMax = 5; ///< Challenges a day.

    int getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(int value) { maxLevel_ = value; }
    int getLifeMaxCount() const { return livesPerRace_; }
    void setLifeMaxCount(int value) { livesPerRace_ = value; }
    /// Jewels for a pack of nitro.
    int getN2OBoostPrice() const { return nitroPackPrice_; }
    void setN2OBoostPrice(int value) { nitroPackPrice_ = value; }
    /// Charges in that pack.
    int getN2OBoostExchangeCount() const { return nitroPackSize_; }
    void setN2OBoostExchangeCount(int value) { nitroPackSize_ = value; }
    /// Jewels.
    int getRateUsBonusNum() const { return rateUsBonus_; }
    void setRateUsBonusNum(int value) { rateUsBonus_ = value; }
    /// Pixels of track whose objects are built at a time.
    float getLoadMapObjStep() const { return streamingStep_; }
    void setLoadMapObjStep(float value) { streamingStep_ = value; }
    /// Physics steps to a recorded frame.
    short getDefaultRecordRatio() const { return recordRatio_; }
    void setDefaultRecordRatio(short value) { recordRatio_ = value; }
    /// Seconds in which one unit of gas comes back.
    int getFuelBonusTime() const { return gasBonusTime_; }
    void setFuelBonusTime(int value) { gasBonusTime_ = value; }
    int getGasCost() const { return raceGasCost_; }
    void setGasCost(int value) { raceGasCost_ = value; }
    int getMJoinGameGasCost() const { return joinGasCost_; }
    void setMJoinGameGasCost(int value) { joinGasCost_ = value; }
    /// Coins to rejoin a tournament.
    int getTournamentCost() const { return rejoinCost_; }
    void setTournamentCost(int value) { rejoinCost_ = value; }

    // For this run only.
    int getWinCount() const { return winCount_; }
    void setWinCount(int value) { winCount_ = value; }
    int getLoseCount() const { return loseCount_; }
    void setLoseCount(int value) { loseCount_ = value; }
    int getgiftCountConf() const { return giftCount_; }
    void setgiftCountConf(int value) { giftCount_ = value; }
    bool getIsShowSign() const { return showSign_; }
    void setIsShowSign(bool value) { showSign_ = value; }
    bool getIsTipInventy() const { return inventoryTip_; }
    void setIsTipInventy(bool value) { inventoryTip_ = value; }
    bool getIsShow10Guide() const { return showStage10Guide_; }
    void setIsShow10Guide(bool value) { showStage10Guide_ = value; }

private:
    int maxLevel_ = 30;
    int livesPerRace_ = 3;
    int nitroPackPrice_ = 100;
    int nitroPackSize_ = 10;
    int rateUsBonus_ = 100;
    float streamingStep_ = 2000;
    short recordRatio_ = 2;
    int gasBonusTime_ = 300;
    int raceGasCost_ = 2;
    int joinGasCost_ = 5;
    int rejoinCost_ = 7000;
    int winCount_ = 0;
    int loseCount_ = 0;
    int giftCount_ = 0;
    bool showSign_ = true;
    bool inventoryTip_ = true;
    bool showStage10Guide_ = false;
};

Config& config();

} // namespace cliffhop
