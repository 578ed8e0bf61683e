// The scalar keys, and loading and saving as a whole.
#include "core/save/GameStates.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/dialogs/KvToastView.h"
#include "core/save/GameDataMananger.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <initializer_list>

namespace cliffhop {
namespace {

// How each type of field is stored. A key that is missing leaves the field as it is.

void load(const char* key, bool& field) {
    field = saveStore().getBoolForKey(key, field);
}

void load(const char* key, Timestamp& field) {
    field = toTimestamp(saveStore().getDoubleForKey(key, static_cast<double>(field)));
}

void load(const char* key, std::string& field) {
    field = saveStore().getStringForKey(key, field);
}

template <class Integer>
void load(const char* key, Integer& field) {
    field = static_cast<Integer>(saveStore().getIntegerForKey(key, static_cast<int>(field)));
}

void store(const char* key, bool field) {
    saveStore().setBoolForKey(key, field);
}

void store(const char* key, Timestamp field) {
    saveStore().setDoubleForKey(key, static_cast<double>(field));
}

void store(const char* key, const std::string& field) {
    saveStore().setStringForKey(key, field);
}

template <class Integer>
void store(const char* key, const Integer& field) {
    saveStore().setIntegerForKey(key, static_cast<int>(field));
}

} // namespace

template <class Visitor>
void GameStates::forEachScalar(Visitor visit) {
    visit("last_bonus_time", lastBonusTime_);
    visit("launch_count", launchCount_);
    visit("is_music", music_);
    visit("is_effect", effect_);
    visit("is_sound", sound_);
    visit("is_shake", shake_);
    visit("cur_language", language_);
    visit("is_acc", tiltControl_);
    visit("is_first", firstRun_);
    visit("is_firstLevel", firstLevel_);
    visit("is_firstBoss", firstBoss_);
    visit("m_is_openrated", rated_);
    visit("version_code", versionCode_);
    visit("fixed_code", dataVersion_);
    visit("m_is_showMission", showMission_);
    visit("m_is_showChallenge", showChallenge_);
    visit("is_showteach", teaching_);
    visit("last_verup_time", dataVersionTime_);
    visit("first_run_time", firstRunTime_);
    visit("cur_car_id", selectedMotor_);
    visit("cur_rider_id", selectedRider_);
    visit("last_map_id", lastMap_);
    visit("last_stage_id", lastStage_);
    visit("money", coins_);
    visit("diamond", jewels_);
    visit("week_card", weekCardDays_);
    visit("month_card", monthCardDays_);
    visit("last_weekcard_time", weekCardTime_);
    visit("last_monthcard_time", monthCardTime_);
    visit("no_boost", nitro_);
    visit("cur_gas", gas_);
    visit("max_gas", maxGas_);
    visit("cur_exp", experience_);
    visit("cur_level", level_);
    visit("cur_actived", activeness_);
    visit("cur_integral", integral_);
    visit("cur_challengeCount", challengesLeft_);
    visit("cur_refresh", refreshCount_);
    visit("Sign_Count", signCount_);
    visit("update_day", resetDay_);
    visit("sign_day", signDay_);
    visit("challenge_Game", challengeGames_);
    visit("net_player_id", netPlayerId_);
    visit("net_player_name", netPlayerName_);
    visit("m_sum_getjewels", jewelsGained_);
    visit("m_sum_getcoins", coinsGained_);
    visit("m_sum_getcoins_by_stage", coinsFromStages_);
    visit("m_sum_getcoins_by_sell", coinsFromSales_);
    visit("m_sum_getcoins_by_mgame", coinsFromMultiplayer_);
    visit("m_sum_costcoins_in_motor", coinsOnMotors_);
    visit("m_sum_costcoins_in_rider", coinsOnRiders_);
    visit("m_sum_costcoins_in_upgrade", coinsOnUpgrades_);
    visit("m_sum_getjewels_by_lw", jewelsGranted_);
    visit("m_sum_getcoins_by_store", coinsFromStore_);
    visit("teach_index", teachIndex_);
    visit("m_default_adid", adAppId_);
    visit("m_default_adunitid", adUnitId_);
    visit("is_multi_lang", languageChosen_);
    visit("last_7days_dt", sevenDayGiftTime_);
    visit("cur_7days", sevenDayGifts_);
    visit("is_showactiveDlg", showEventGift_);
    // The whole dates of the daily reset and of the sign-in, beside their days of the month above.
    visit("update_time", resetTime_);
    visit("sign_time", signTime_);
}

GameStates::GameStates() {
    UpdateGameData();
}

void GameStates::UpdateGameData() {
    constexpr std::string_view kFirstRunKey = "is_first";
    savedProgress_ = false;
    forEachScalar([this, kFirstRunKey](const char* key, auto& field) {
        load(key, field);
        savedProgress_ = savedProgress_ || (key != kFirstRunKey && !saveStore().getStringForKey(key).empty());
    });
    if (savedProgress_ && saveStore().getStringForKey(kFirstRunKey.data()).empty())
        firstRun_ = false;
    keepCountsInRange();
    dateOlderDailyDays();
    readNetGameRecords();
}

/// A count is read back as the game keeps it: none goes below 0, nor a level below 1, a tank below 1 is the one that
/// the game gives, and the setters' limits hold.
void GameStates::keepCountsInRange() {
    const auto noLessThan = [](auto& count, int least) {
        if (count < least)
            count = least;
    };
    for (MyInt* count : {&coins_, &jewels_, &nitro_, &experience_, &refreshCount_, &signCount_, &weekCardDays_,
                         &monthCardDays_, &challengeGames_})
        noLessThan(*count, 0);
    for (int* count : {&sevenDayGifts_, &launchCount_, &teachIndex_, &jewelsGained_, &jewelsGranted_, &coinsGained_,
                       &coinsFromStages_, &coinsFromSales_, &coinsFromMultiplayer_, &coinsFromStore_, &coinsOnMotors_,
                       &coinsOnRiders_, &coinsOnUpgrades_})
        noLessThan(*count, 0);
    noLessThan(level_, 1);
    if (maxGas_ < 1)
        maxGas_ = kShippedTankSize;
    setCurGas(gas_);
    setCurActived(activeness_);
    setCurIntegral(integral_);
    setCurChalegeCount(challengesLeft_);
}

/// A save of an older version keeps only the day of the month of the last daily reset and of the last sign-in. Each
/// took place at the latest on the day the save was written, so it is dated to the last such day of the month up to
/// then: a save of today with today's day of the month counts as reset and signed today, and any older one as not.
void GameStates::dateOlderDailyDays() {
    const Timestamp savedAt = saveStore().openedSaveTime();
    const auto date = [savedAt](int day, Timestamp& time) {
        if (!isDatedDay(day, time))
            time = savedAt == 0 ? 0 : lastDayOfMonthUpTo(day, savedAt);
    };
    date(resetDay_, resetTime_);
    date(signDay_, signTime_);
}

bool GameStates::FlushGameData() {
    // Records that have not been read hold their defaults, which would overwrite the player's progress.
    if (app().getIsSystemDown() || !recordGroupsRead_)
        return false;
    const std::lock_guard lock(flushMutex_);
    forEachScalar([](const char* key, const auto& field) { store(key, field); });
    saveRecordGroups();
    const bool saved = saveStore().saveDataFile();
    tellOfFailedSave(saved);
    return saved;
}

void GameStates::tellOfFailedSave(bool saved) {
    if (saved) {
        failedSaveTold_ = false;
        return;
    }
    // The log has the reason; the player hears once that his progress is not kept, until a save succeeds again.
    if (failedSaveTold_ || !director().runningScene())
        return;
    KvToastView::showToastView(tr("gs_alert_save_failed"), kFailedSaveToastSeconds);
    failedSaveTold_ = true;
}

void GameStates::setCurGas(int value) {
    gas_ = std::max(value, 0);
}

void GameStates::setCurActived(int value) {
    activeness_ = std::clamp(value, 0, 100);
}

void GameStates::setCurIntegral(int value) {
    integral_ = std::clamp(value, 0, 25);
}

void GameStates::setCurChalegeCount(int value) {
    challengesLeft_ = std::clamp(value, 0, 5);
}

} // namespace cliffhop
