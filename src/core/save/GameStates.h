// The player's progress and settings, with the rules for earning, spending and missions. GameApp owns the one
// GameStates. Every change stays in memory until FlushGameData(). The defaults here are those of a save that lacks
// the key; a new player's values are set by GameApp::initGameDefaultDatas().
#pragma once

#include "core/base/Codes.h"
#include "core/base/DateTime.h"
#include "core/base/MissionCodes.h"
#include "core/tables/ItemRecords.h"
#include "core/tables/OnlineRecords.h"
#include "kit/base/Numbers.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

struct KvCurMissionInfo;
struct KvMissionInfoData;

enum class TournamentState : short { Running = 0, Failed = 1, Won = 2 };

class GameStates {
public:
    /// The most stacks that one tab of the bag shows.
    static constexpr std::size_t kMaxStacks = 28;
    static constexpr std::size_t kMaxGameRecords = 50;
    /// The gas tank that the game gives a player.
    static constexpr int kShippedTankSize = 30;

    GameStates();

    // Loading and saving.

    /// Reads the scalar keys and the multiplayer games from the save store.
    void UpdateGameData();
    /// Whether the save held any of the game's keys beside "is_first", which the game writes all at once: a
    /// player's progress, which a lost first-run flag does not start over.
    bool hasSavedProgress() const { return savedProgress_; }
    /// Reads the saved part of the tables' records, which must be loaded. Nothing is flushed before this.
    void readRecordGroups();
    /// How long the player is shown that his progress could not be saved.
    static constexpr float kFailedSaveToastSeconds = 3;

    /// Saves everything, and tells whether it reached the disk. The first failure after a save that worked is shown
    /// to the player.
    bool FlushGameData();
    /// The gift bags' states, which are no part of a flush.
    void readGiftBagInfo();
    void saveGiftBagInfo();

    // Coins, jewels and items. Amounts stop at the largest int.

    /// A negative amount takes coins away, but never below 0, as does addDiamond() with jewels.
    void addMoney(int amount);
    /// Takes what there is when that is less, as does deleteDiamond().
    void deleteMoney(int amount);
    void addDiamond(int amount);
    void deleteDiamond(int amount, Spending kind);

    /// Grants one kind of item. The result is 1 for coins and jewels, else 0.
    int addItemTolist(int code, int count);
    void addItemByCmd(std::string_view command);
    int getItemCountByCode(int code) const;
    /// Takes all of them or none.
    bool removeItemFromList(int code, int count);

    /// Rebuilds the bag's stacks from the owned items.
    void updateInventoryItems();
    /// Adds to the bag's stacks only. The result is 1 when everything found a place, else 0.
    int addItemToInventory(int code, int count);
    const std::vector<KvMotorPart>& partStacks() const { return partStacks_; }
    const std::vector<KvMotorPart>& blueprintStacks() const { return blueprintStacks_; }

    /// Completes the motorbike's upgrades whose time has run out.
    void updateCurMotorDatas(int motorId);

    // Missions.

    void updaDailyMissionState(DailyTask task);
    /// Counts one step of the active challenge, if it is of this type and sub-type.
    void updateMissionState(ChallengeType type, int subType);
    /// Checks the active challenge against a career race: `a` and `b` are its front and back flips or, at the
    /// results, its stars and 0.
    void updateMissionState(RaceReport report, int mapId, int stageIndex, int a, int b);

    /// The accepted one among the current challenges, or null. A new draw clears it.
    KvCurMissionInfo* getActiveMission() const { return activeMission_; }
    void setActiveMission(KvCurMissionInfo* mission) { activeMission_ = mission; }

    // Multiplayer games, oldest first.

    const std::vector<Ref<KvMultiGameRecord>>& netGameRecords() const { return netGames_; }
    /// Keeps the game, and drops the oldest beyond kMaxGameRecords.
    void recordNetGameInfo(Ref<KvMultiGameRecord> record);
    KvMultiGameRecord* getTagGameRecord(int gameId) const;
    void removeNetGameRecord(int gameId);
    void clearNetGameRecordsList() { netGames_.clear(); }

    // Settings.

    bool getIsMusic() const { return music_; }
    void setIsMusic(bool value) { music_ = value; }
    bool getIsEffect() const { return effect_; }
    void setIsEffect(bool value) { effect_ = value; }
    bool getIsSound() const { return sound_; }
    void setIsSound(bool value) { sound_ = value; }
    bool getIsShake() const { return shake_; }
    void setIsShake(bool value) { shake_ = value; }
    bool getIsAccelerometter() const { return tiltControl_; }
    void setIsAccelerometter(bool value) { tiltControl_ = value; }
    Language getCurLanguage() const { return language_; }
    void setCurLanguage(Language value) { language_ = value; }
    /// Whether the language has been taken from the device once.
    bool getIsSupportMultiLang() const { return languageChosen_; }
    void setIsSupportMultiLang(bool value) { languageChosen_ = value; }
    const std::string& getDefaultAdID() const { return adAppId_; }
    void setDefaultAdID(std::string value) { adAppId_ = std::move(value); }
    const std::string& getDefaultAdUnitID() const { return adUnitId_; }
    void setDefaultAdUnitID(std::string value) { adUnitId_ = std::move(value); }

    // The installation, and what the player has been shown.

    int getLaunchCount() const { return launchCount_; }
    void setLaunchCount(int value) { launchCount_ = value; }
    bool getIsFirstRun() const { return firstRun_; }
    void setIsFirstRun(bool value) { firstRun_ = value; }
    Timestamp getFirstRunTime() const { return firstRunTime_; }
    void setFirstRunTime(Timestamp value) { firstRunTime_ = value; }
    int getVersionCode() const { return versionCode_; }
    void setVersionCode(int value) { versionCode_ = value; }
    /// The version of the saved data.
    int getFixedCode() const { return dataVersion_; }
    void setFixedCode(int value) { dataVersion_ = value; }
    Timestamp getLastVerUpTime() const { return dataVersionTime_; }
    void setLastVerUpTime(Timestamp value) { dataVersionTime_ = value; }
    bool getisFirstRunLevel() const { return firstLevel_; }
    void setisFirstRunLevel(bool value) { firstLevel_ = value; }
    bool getisFirstRunBoss() const { return firstBoss_; }
    void setisFirstRunBoss(bool value) { firstBoss_ = value; }
    bool getisRated() const { return rated_; }
    void setisRated(bool value) { rated_ = value; }
    bool getisShowMission() const { return showMission_; }
    void setisShowMission(bool value) { showMission_ = value; }
    bool getisShowChallenge() const { return showChallenge_; }
    void setisShowChallenge(bool value) { showChallenge_ = value; }
    bool getIsShowActiveDlg() const { return showEventGift_; }
    void setIsShowActiveDlg(bool value) { showEventGift_ = value; }
    bool getIsShowTeach() const { return teaching_; }
    void setIsShowTeach(bool value) { teaching_ = value; }
    int getTeachIndex() const { return teachIndex_; }
    void setTeachIndex(int value) { teachIndex_ = value; }

    // The player.

    int getCurSeledCar() const { return selectedMotor_; }
    void setCurSeledCar(int value) { selectedMotor_ = value; }
    int getCurSeledRider() const { return selectedRider_; }
    void setCurSeledRider(int value) { selectedRider_ = value; }
    int getLastPlayedMap() const { return lastMap_; }
    void setLastPlayedMap(int value) { lastMap_ = value; }
    int getLastPlayedStage() const { return lastStage_; }
    void setLastPlayedStage(int value) { lastStage_ = value; }
    int getMoney() const { return coins_; }
    void setMoney(int value) { coins_ = value; }
    int getDiamond() const { return jewels_; }
    void setDiamond(int value) { jewels_ = value; }
    /// Nitro charges.
    int getNOBoost() const { return nitro_; }
    void setNOBoost(int value) { nitro_ = value; }
    /// Never below 0; GameApp::setGas() also keeps it within the tank.
    int getCurGas() const { return gas_; }
    void setCurGas(int value);
    int getMaxGas() const { return maxGas_; }
    void setMaxGas(int value) { maxGas_ = value; }
    /// When gas last came back.
    Timestamp getLastBonusTime() const { return lastBonusTime_; }
    void setLastBonusTime(Timestamp value) { lastBonusTime_ = value; }
    /// Within the current level.
    int getCurExp() const { return experience_; }
    void setCurExp(int value) { experience_ = value; }
    int getCurLevel() const { return level_; }
    void setCurLevel(int value) { level_ = value; }
    /// -1 until the player is registered.
    int getNetPlayerID() const { return netPlayerId_; }
    void setNetPlayerID(int value) { netPlayerId_ = value; }
    const std::string& getNetPlayerName() const { return netPlayerName_; }
    void setNetPlayerName(std::string value) { netPlayerName_ = std::move(value); }

    // The day.

    /// The day of the month of the last daily reset.
    int getDay() const { return resetDay_; }
    void setDay(int value) { resetDay_ = value; }
    /// The time of the last daily reset, on the day of getDay(); see happenedToday().
    Timestamp getLastResetTime() const { return resetTime_; }
    void setLastResetTime(Timestamp value) { resetTime_ = value; }
    /// Kept within 0 to 100.
    int getCurActived() const { return activeness_; }
    void setCurActived(int value);
    /// Kept within 0 to 25.
    int getCurIntegral() const { return integral_; }
    void setCurIntegral(int value);
    /// Challenges left, kept within 0 to 5.
    int getCurChalegeCount() const { return challengesLeft_; }
    void setCurChalegeCount(int value);
    int getCurRefreshCount() const { return refreshCount_; }
    void setCurRefreshCount(int value) { refreshCount_ = value; }
    int getCurChallengeGame() const { return challengeGames_; }
    void setCurChallengeGame(int value) { challengeGames_ = value; }
    /// Days signed in this cycle.
    int getSignCount() const { return signCount_; }
    void setSignCount(int value) { signCount_ = value; }
    /// The day of the month of the last sign-in.
    int getSignDay() const { return signDay_; }
    void setSignDay(int value) { signDay_ = value; }
    /// The time of the last sign-in, on the day of getSignDay(); see happenedToday().
    Timestamp getLastSignTime() const { return signTime_; }
    void setLastSignTime(Timestamp value) { signTime_ = value; }
    int getCur7Days() const { return sevenDayGifts_; }
    void setCur7Days(int value) { sevenDayGifts_ = value; }
    Timestamp getLast7DaysTime() const { return sevenDayGiftTime_; }
    void setLast7DaysTime(Timestamp value) { sevenDayGiftTime_ = value; }
    int getWeekCardDays() const { return weekCardDays_; }
    void setWeekCardDays(int value) { weekCardDays_ = value; }
    Timestamp getLastWeekCardTime() const { return weekCardTime_; }
    void setLastWeekCardTime(Timestamp value) { weekCardTime_ = value; }
    int getMonthCardDays() const { return monthCardDays_; }
    void setMonthCardDays(int value) { monthCardDays_ = value; }
    Timestamp getLastMonthCardTime() const { return monthCardTime_; }
    void setLastMonthCardTime(Timestamp value) { monthCardTime_ = value; }
    int getCurTournamentIndex() const { return tournamentIndex_; }
    void setCurTournamentIndex(int value) { tournamentIndex_ = value; }
    TournamentState getCurTournamentState() const { return tournamentState_; }
    void setCurTournamentState(TournamentState value) { tournamentState_ = value; }
    short getCurTournamentRejoin() const { return tournamentRejoins_; }
    void setCurTournamentRejoin(short value) { tournamentRejoins_ = value; }

    // Statistics. Add to them with saturatingAdd().

    int getSumGetJewels() const { return jewelsGained_; }
    void setSumGetJewels(int value) { jewelsGained_ = value; }
    int getSumGetJewelsByLW() const { return jewelsGranted_; }
    void setSumGetJewelsByLW(int value) { jewelsGranted_ = value; }
    int getSumGetCoins() const { return coinsGained_; }
    void setSumGetCoins(int value) { coinsGained_ = value; }
    int getSumGetCoinsByStage() const { return coinsFromStages_; }
    void setSumGetCoinsByStage(int value) { coinsFromStages_ = value; }
    int getSumGetCoinsBySell() const { return coinsFromSales_; }
    void setSumGetCoinsBySell(int value) { coinsFromSales_ = value; }
    int getSumGetCoinsByMgame() const { return coinsFromMultiplayer_; }
    void setSumGetCoinsByMgame(int value) { coinsFromMultiplayer_ = value; }
    int getSumGetCoinsByStore() const { return coinsFromStore_; }
    void setSumGetCoinsByStore(int value) { coinsFromStore_ = value; }
    int getSumCostCoinsInMotor() const { return coinsOnMotors_; }
    void setSumCostCoinsInMotor(int value) { coinsOnMotors_ = value; }
    int getSumCostCoinsInRider() const { return coinsOnRiders_; }
    void setSumCostCoinsInRider(int value) { coinsOnRiders_ = value; }
    int getSumCostCoinsInUpgrade() const { return coinsOnUpgrades_; }
    void setSumCostCoinsInUpgrade(int value) { coinsOnUpgrades_ = value; }

    // Not saved.

    bool getIsPlayingMusics() const { return playingMusic_; }
    void setIsPlayingMusics(bool value) { playingMusic_ = value; }
    int getHandleBarCount() const { return handleBarCount_; }
    void setHandleBarCount(int value) { handleBarCount_ = value; }
    int getEngineCount() const { return engineCount_; }
    void setEngineCount(int value) { engineCount_ = value; }
    int getTireCount() const { return tireCount_; }
    void setTireCount(int value) { tireCount_ = value; }
    int getBodyCount() const { return bodyCount_; }
    void setBodyCount(int value) { bodyCount_ = value; }

private:
    /// Calls visit(key, field) for each scalar key, in the order of the save.
    template <class Visitor>
    void forEachScalar(Visitor visit);
    void keepCountsInRange();
    void dateOlderDailyDays();

    void saveRecordGroups();
    void readStageDatas();
    void saveStageDatas();
    void readInventoryDatas();
    void saveInventoryDatas();
    void readRiderDatas();
    void saveRiderDatas();
    void readMotorDatas();
    void saveMotorDatas();
    void readDailyMissionDatas();
    void saveDailyMissionDatas();
    void readDailyMissionAward();
    void saveDailyMissionAward();
    void readMissionAward();
    void saveMissionAward();
    void readCurMissionInfo();
    void saveCurMissionInfo();
    void readDailySignInfo();
    void saveDailySignInfo();
    void readNetGameRecords();
    void saveNetGameRecords();
    void readTournamentDatas();
    void saveTournamentDatas();

    const KvMissionInfoData* activeChallenge() const;
    void advanceChallenge(const KvMissionInfoData& challenge);
    void finishChallenge(const KvMissionInfoData& challenge);

    void tellOfFailedSave(bool saved);

    std::mutex flushMutex_;
    bool recordGroupsRead_ = false;
    bool savedProgress_ = false;
    bool failedSaveTold_ = false;

    std::vector<KvMotorPart> parts_;
    std::vector<KvMotorPart> blueprints_;
    std::vector<KvMotorPart> partStacks_;
    std::vector<KvMotorPart> blueprintStacks_;
    std::vector<Ref<KvMultiGameRecord>> netGames_;
    KvCurMissionInfo* activeMission_ = nullptr;

    bool music_ = true;
    bool effect_ = true;
    bool sound_ = true;
    bool shake_ = true;
    bool tiltControl_ = false;
    Language language_ = Language::English;
    bool languageChosen_ = false;
    std::string adAppId_;
    std::string adUnitId_;
    int launchCount_ = 0;
    bool firstRun_ = true;
    Timestamp firstRunTime_ = 0;
    int versionCode_ = 0;
    int dataVersion_ = 0;
    Timestamp dataVersionTime_ = 0;
    bool firstLevel_ = true;
    bool firstBoss_ = true;
    bool rated_ = false;
    bool showMission_ = true;
    bool showChallenge_ = true;
    bool showEventGift_ = true;
    bool teaching_ = false;
    int teachIndex_ = 0;
    int selectedMotor_ = 1;
    int selectedRider_ = 0;
    int lastMap_ = 1;
    int lastStage_ = 1;
    MyInt coins_ = 0;
    MyInt jewels_ = 0;
    MyInt nitro_ = 0;
    MyInt gas_ = 10;
    MyInt maxGas_ = 10;
    Timestamp lastBonusTime_ = 0;
    MyInt experience_ = 0;
    MyInt level_ = 1;
    int netPlayerId_ = -1;
    std::string netPlayerName_ = "player";
    MyInt resetDay_ = 0;
    MyInt activeness_ = 0;
    MyInt integral_ = 0;
    MyInt challengesLeft_ = 0;
    MyInt refreshCount_ = 0;
    MyInt challengeGames_ = 10;
    MyInt signCount_ = 0;
    MyInt signDay_ = 0;
    Timestamp resetTime_ = 0;
    Timestamp signTime_ = 0;
    int sevenDayGifts_ = 0;
    Timestamp sevenDayGiftTime_ = 0;
    MyInt weekCardDays_ = 0;
    Timestamp weekCardTime_ = 0;
    MyInt monthCardDays_ = 0;
    Timestamp monthCardTime_ = 0;
    int tournamentIndex_ = 0;
    TournamentState tournamentState_ = TournamentState::Running;
    short tournamentRejoins_ = 0;
    int jewelsGained_ = 0;
    int jewelsGranted_ = 0;
    int coinsGained_ = 0;
    int coinsFromStages_ = 0;
    int coinsFromSales_ = 0;
    int coinsFromMultiplayer_ = 0;
    int coinsFromStore_ = 0;
    int coinsOnMotors_ = 0;
    int coinsOnRiders_ = 0;
    int coinsOnUpgrades_ = 0;
    bool playingMusic_ = false;
    MyInt handleBarCount_ = 0;
    MyInt engineCount_ = 0;
    MyInt tireCount_ = 0;
    MyInt bodyCount_ = 0;
};

GameStates& states();

} // namespace cliffhop
