// Start-up, the background and the foreground.
#include "core/app/GameApp.h"

#include "core/app/Config.h"
#include "core/app/Sound.h"
#include "core/save/GameDataMananger.h"
#include "core/save/GameStates.h"
#include "core/scenes/SplashScene.h"
#include "core/tables/GameTables.h"
#include "core/tables/TableReaders.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"
#include "kit/base/Deployment.h"
#include "network/RacingNetworkHelp.h"

#include <fmt/core.h>

#include <cstdlib>

namespace cliffhop {
namespace {

constexpr float kDesignHeight = 640;
constexpr float kNarrowestAspect = 1.5f;
constexpr float kWidestAspect = 1.7786666f;

// The design height is fixed and the width follows the frame's shape within limits. A frame of
// 1280 by 720 gives 640 * 1280 / 720, about 1138; one of 1024 by 768 is narrower than 1.5 and gets
// 960; one of 2400 by 1080 is held at the widest, also about 1138.
float designWidthFor(Size frame) {
    const float aspect = frame.width / frame.height;
    if (aspect > kWidestAspect)
        return kDesignHeight * kWidestAspect;
    if (aspect < kNarrowestAspect)
        return kDesignHeight * kNarrowestAspect;
    return kDesignHeight * frame.width / frame.height;
}

Language languageOf(DeviceLanguage device) {
    switch (device) {
    case DeviceLanguage::Chinese: return Language::Chinese;
    case DeviceLanguage::Japanese: return Language::Japanese;
    default: return Language::English;
    }
}

/// The first of the tables that a game cannot do without, if it has no rows.
const char* emptyEssentialTable(const GameTables& tables) {
    if (tables.maps.empty())
        return "md.dat";
    if (tables.motors.empty())
        return "motors.dat";
    return tables.riders.empty() ? "riders.dat" : nullptr;
}

} // namespace

// The web client is not made here, so webClient() must not be used on a newly constructed game.
GameApp::GameApp(Screens screens)
    : appId_(deployment().appId),
      screens_(std::move(screens)),
      tables_(std::make_unique<GameTables>()),
      config_(std::make_unique<Config>()),
      sound_(std::make_unique<Sound>()),
      states_(std::make_unique<GameStates>()) {}

GameApp::~GameApp() {
    states_->FlushGameData();
}

// Gives the reason why the game cannot start, or nothing on success. The first scene is set only
// after every check that can fail.
std::optional<std::string> GameApp::start() {
    // Comes before the first setter, so that no new state is built on a save that could not be
    // opened.
    if (const auto& unopened = saveStore().unopenedFile())
        return unopened;
    srand48(static_cast<std::int32_t>(host().wallClockMs()));
    chooseLanguageOnce();
    // The count stops at the largest int instead of overflowing.
    states_->setLaunchCount(saturatingAdd(states_->getLaunchCount(), 1));
    files().setSearchPaths({"maps", "textures", "rpys", "items_icon", "ps_effects", "role_imgs", "sound"});
    fitDesignToFrame();
    startWebClient();

    loadTables();
    // Checked before the new player and the daily reset are set up, so a broken installation ends
    // the start before either changes the progress.
    if (const char* table = emptyEssentialTable(*tables_))
        return fmt::format("the data table {} is missing, damaged or empty", table);

    checkDataVersion();
    states_->readRecordGroups();
    if (states_->getIsFirstRun()) {
        if (auto failure = welcomeNewPlayer())
            return failure;
    }
    // Asking also updates the remembered day, so a change is reported once and the reset has to
    // follow at once.
    if (getIsTimeChanged())
        initGameDatasByTime();
    resetSignInfo();

    startKit();
    initStoreItems();
    director().replaceScene(SplashScene::scene());
    checkGameDatas();
    return std::nullopt;
}

// The flag records that a language has been chosen. Later starts return here, which keeps a
// language set since then from being replaced by the device's.
void GameApp::chooseLanguageOnce() {
    if (states_->getIsSupportMultiLang())
        return;
    states_->setCurLanguage(languageOf(host().deviceLanguage()));
    states_->setIsSupportMultiLang(true);
}

void GameApp::fitDesignToFrame() {
    const Size frame = director().frameSize();
    // The frame's own width counts here, not the design width, which never goes below 960.
    highPerformance_ = frame.width > 800;
    director().setDesignSize({designWidthFor(frame), kDesignHeight});
}

/// Mission progress that an older version saved is dropped.
void GameApp::checkDataVersion() {
    // Acts once for each rise of the code: with the present code of 1, a save at 0 is brought up
    // to date, while one at 1 or higher is left as it is.
    if (states_->getFixedCode() >= getAppFixedCode())
        return;
    states_->setFixedCode(getAppFixedCode());
    states_->setLastVerUpTime(wallClockSeconds());
    for (const char* key : {"mission_award", "cur_missionInfo", "dailymissionaward", "dailyMission"})
        saveStore().setStringForKey(key, "");
}

std::optional<std::string> GameApp::welcomeNewPlayer() {
    // A save that asks for a new player over its progress is kept, as a damaged one is.
    if (states_->hasSavedProgress()) {
        // Has to happen before the defaults below replace the progress. If it fails, the store
        // reports an unopened file, and the start ends with the old progress untouched.
        saveStore().keepOpenedFileAside();
        if (const auto& unopened = saveStore().unopenedFile())
            return unopened;
    }
    initGameDefaultDatas();
    initCurMissionData();
    // Cleared only past the return above, so a start that fails there does not pass for a
    // completed first run.
    states_->setIsFirstRun(false);
    states_->setFirstRunTime(wallClockSeconds());
    trackEventWithParams("new_user", 0, "app_ver=" + getCurrentAppVersion());
    return std::nullopt;
}

void GameApp::initStoreItems() {
    // Replaces the whole list, so a repeated call adds no duplicates. Every pack gives 40 coins
    // for each unit of price, from 4000 for 100 to 320000 for 8000.
    tables_->coinPacks = {
        {.id = 1, .productKey = "local1", .coins = 4000, .price = 100, .picture = "st_coinspic_0.png"},
        {.id = 2, .productKey = "local2", .coins = 20000, .price = 500, .picture = "st_coinspic_1.png"},
        {.id = 3, .productKey = "local3", .coins = 40000, .price = 1000, .picture = "st_coinspic_2.png"},
        {.id = 4, .productKey = "local4", .coins = 80000, .price = 2000, .picture = "st_coinspic_3.png"},
        {.id = 5, .productKey = "local5", .coins = 160000, .price = 4000, .picture = "st_coinspic_4.png"},
        {.id = 6, .productKey = "local6", .coins = 320000, .price = 8000, .picture = "st_coinspic_5.png"},
    };
}

void GameApp::enterBackground() {
    director().stopAnimation();
    if (getIsMusicOn())
        sound_->pauseSoundBackground();
    // Remembered for enterForeground(), which compares it with the language on return.
    backgroundLanguage_ = host().deviceLanguage();
    // The system may end an app in the background without another call, so this can be the last
    // chance to save.
    states_->FlushGameData();
}

void GameApp::enterForeground() {
    director().startAnimation();
    // An empty value differs from every language, so this counts on enterBackground() having run
    // before.
    if (backgroundLanguage_ != host().deviceLanguage()) {
        // Set before the director ends, so that nothing is saved while the game closes. The
        // progress was already saved on the way into the background.
        systemDown_ = true;
        director().end();
    } else if (getIsMusicOn()) {
        sound_->resumeSoundBackground();
    }
}

bool GameApp::getIsMusicOn() const {
    return states_->getIsMusic();
}

void GameApp::setIsMusicOn(bool on) {
    states_->setIsMusic(on);
}

bool GameApp::getIsSoundOn() const {
    return states_->getIsSound();
}

void GameApp::setIsSoundOn(bool on) {
    states_->setIsSound(on);
    if (!on)
        sound_->stopSoundEffect();
}

// This and the three shortcuts below go through app(), which dereferences the current application,
// so they can be used only while a GameApp is running.
Config& config() {
    return app().config();
}

Sound& sound() {
    return app().sound();
}

GameStates& states() {
    return app().states();
}

GameTables& tables() {
    return app().tables();
}

} // namespace cliffhop
