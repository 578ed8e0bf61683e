// The application: it starts the game, owns the tuning values, the sound, the progress and the tables, carries what
// one scene hands to the next, and has the rules that many screens share. Nothing here saves unless it says so.
#pragma once

#include "core/app/Screens.h"
#include "core/base/Codes.h"
#include "core/base/MyInt.h"
#include "core/tables/OnlineRecords.h"
#include "engine/host/Application.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PropertyList;
enum class DeviceLanguage;
} // namespace engine

namespace cliffhop {

class Config;
class GameStates;
class KvCommonDlgs;
class ModalPanel;
class RacingNetworkHelp;
class Sound;
struct GameTables;
struct KvBossTalking;
struct KvCurMissionInfo;
struct KvDailyMissionInfo;
struct KvDailySignInfo;
struct KvGiftbagInfo;
struct KvMapData;
struct KvMissionInfoData;
struct KvMotorModel;
struct KvMotorPartInfoData;
struct KvMotorUpgradeData;
struct KvMotorUpgradeType;
struct KvRiderModel;
struct KvStageDate;
struct KvTalkingInfo;
struct KvTeachGuide;
struct KvTournamentInfo;
struct QueryResult;
struct ThresholdAward;
enum class ServiceResult;

class GameApp : public Application {
public:
    explicit GameApp(Screens screens = {});
    /// Saves once more.
    ~GameApp() override;

    [[nodiscard]] std::optional<std::string> start() override;
    void enterBackground() override;
    void enterForeground() override;

    Config& config() const { return *config_; }
    Sound& sound() const { return *sound_; }
    GameStates& states() const { return *states_; }
    GameTables& tables() const { return *tables_; }
    RacingNetworkHelp& webClient() const { return *webClient_; }
    const Screens& screens() const { return screens_; }

    /// The version of the saved data that this build writes.
    static int getAppFixedCode() { return 1; }
    bool isHighPerformanceDevice() const { return highPerformance_; }

    // Records by id: the first that matches, or null. (GameAppLookups.cpp)

    KvMapData* getTagMapByID(int id) const;
    KvMapData* getNextMap(const KvMapData* map) const;
    KvStageDate* getNextStage(const KvStageDate* stage) const;
    /// The map and the stage of the race being set up.
    KvMapData* currentMap() const;
    KvStageDate* currentStage() const;
    KvMotorModel* getTagMotorModelByID(int id) const;
    KvMotorUpgradeType* getTagMotorUpgradeTypeByID(int motorId, int typeIndex) const;
    const KvMotorUpgradeData* getTagMotorUpgradeDatasByLevel(const KvMotorUpgradeType* type, int level) const;
    KvRiderModel* getTagRiderModelByID(int id) const;
    KvMotorPartInfoData* getMotoPartInfoDataByCode(int code) const;
    KvDailyMissionInfo* getDailyMissionInfoByCode(int id) const;
    ThresholdAward* getDailyMissionAwByAc(int threshold) const;
    ThresholdAward* getMissionAwByIntegral(int threshold) const;
    KvCurMissionInfo* getCurMissionInfoByCode(int code) const;
    KvMissionInfoData* getMissionInfoByCode(int code) const;
    KvDailySignInfo* getSignInfoByCode(int code) const;
    KvGiftbagInfo* getGiftByCode(int code) const;
    KvTournamentInfo* getTournamentInfoByType(int type) const;
    KvTeachGuide* getTeachGuideInfo(int index) const;
    KvBossTalking* getBossTakingInfoByIndex(int index) const;
    KvBossTalking* getBossTakingInfoById(int mapId, int stageId) const;
    const KvTalkingInfo* getTalkingInfoByType(const KvBossTalking* talk, int type) const;

    // Gas, experience, chance and names. (GameAppRules.cpp)

    /// Kept within 0 and the tank's size.
    void setGas(int gas);
    /// Fills the tank as far as the jewels go, one for each unit, and saves.
    void exchangeGas();
    /// The experience needed to leave a level.
    static int getLevelExp(int level);
    /// Gains one level at most, which fills the tank; what is left over is dropped.
    void addExp(int amount);

    /// From a to b, both included.
    static int getRandomInt(int a, int b);
    static bool getRandomBool(float percent);
    /// A chance of about `percent` that grows with each miss and falls after a hit. Each id has its own memory.
    bool getPseRandomProp(float percent, int id);

    /// At most eight ASCII letters and digits; "Player" when there are none (keptPlayerName()).
    static std::string checkPlayerName(std::string_view name);

    /// Makes a new player of the current one, and saves.
    void initGameDefaultDatas();
    /// Makes sure that the first rider and the first motorbike are unlocked.
    void checkGameDatas();

    // The day. (GameAppDaily.cpp)

    /// Whether the day of the month has changed since this was last asked.
    bool getIsTimeChanged();
    /// The daily reset.
    void initGameDatasByTime();
    /// Draws three challenges of different types. Pointers to the former ones end here.
    void initCurMissionData();
    bool isAddCurMissionData(int code) const;
    void resetTournamentStats();
    /// Begins a new sign-in cycle once the last is complete.
    void resetSignInfo();
    /// Whether the player may sign in today.
    bool checkSignTime() const;
    /// Whether a seven-day gift is due.
    bool check7DaysGift() const;
    /// Pays what the week card and the month card owe for today, announces it in `dialog` and saves.
    void checkDailyCardTime(KvCommonDlgs* dialog);

    // Files and caches. (GameAppResources.cpp)

    /// The current language's picture: "name.png", "name_cn.png" or "name_jp.png".
    std::string getResNameML(std::string_view name) const;
    /// Copies an asset into the writable folder and gives the copy's full path. A missing asset gives an empty file.
    std::string copyResToDataDir(std::string_view asset, std::string_view name) const;

    /// The sprite sheets of the track and of the riders, remembered so that they can be dropped together.
    void addMapResFile(const std::string& plist);
    void removeMapResFile(const std::string& plist);
    void clearMapResFile();
    const std::set<std::string>& loadedMapSheets() const { return mapSheets_; }
    void addRoleResFile(const std::string& plist);
    void removeRoleResFile(const std::string& plist);
    void clearRoleResFile();

    void preloadParticleFile(const std::string& file);
    /// Empty when the file cannot be read. Good until clearParticleRes().
    const PropertyList& getLoadedParticle(const std::string& file);
    void clearParticleRes();

    // The host. What it does not offer is skipped. (GameAppHost.cpp)

    void openSendMail() const;
    std::string getCurrentAppVersion() const;
    /// Opens http, https, mailto and market links only.
    bool openURL(const std::string& url) const;
    void openRateUS() const;
    void deviceVibrate() const;
    void trackEventWithParams(const std::string& name, float value, const std::string& params) const;
    void trackEvent(const std::string& name) const;
    void setPlatformAdVisible(bool visible) const;
    void setPlatformAdPos(BannerPosition position) const;
    void showPlatformInterAd() const;

    // Banners, full-screen ads and promotion. (GameAppAds.cpp)

    /// Every scene says whether it wants the banner, with itself as the house banner's parent.
    void setAdView(bool visible, Node* parent = nullptr);
    void setAdPos(BannerPosition position);
    void updateAdView();
    void onKvAdsBannerAdRefreshed(bool loaded);
    void showInterAD();
    /// `keys` is switched off while the dialog is open.
    void showQuitRecommendLayer(Node& parent, int depth, KeyListener* keys);
    void showTriangleRecommendLayer(Node& parent, int depth);
    void hideTriangleRecommendLayer();

    // Online racing. (GameAppOnline.cpp)

    KvMultiGameRecord* getMultiGameRecord(int gameId) const;
    /// Reads "rider,motorbike,stage".
    static KvMultiGameDetailInfo getGameDetailInfo(std::string_view text);
    static std::string getDifficName(int tier);
    static std::string getMultiGameName(int mapId);

    /// Has the web client speak for the player. False, and nothing done, while the player is not registered.
    [[nodiscard]] bool introduceNetPlayer();
    /// The same, registering the player first if need be. A registered player's `done` is called at once.
    void requestCheckNetUserState(std::function<void(bool registered)> done);
    /// Asks how the player's open challenges stand. Those that are over are settled, paid and saved.
    void requestQueryGameResult();

    /// Games that the result query has settled and paid, and the main menu has yet to announce.
    std::vector<Ref<KvMultiGameRecord>>& settledGames() { return settledGames_; }
    /// The player's opponents in the tournament match being raced.
    std::vector<Ref<KvPlayerInfo>>& tournamentOpponents() { return tournamentOpponents_; }

    // What one scene hands to the next.

    MyInt lifeCount; ///< Lives left in the race.
    bool recordedRunOffered = false;

    bool getIsMusicOn() const;
    void setIsMusicOn(bool on);
    bool getIsSoundOn() const;
    /// Switching it off stops every effect.
    void setIsSoundOn(bool on);

    /// The store and the gift bag while they are shown, so that the back key can close them; else null.
    ModalPanel* getRunningStoreScene() const { return runningStore_.get(); }
    void setRunningStoreScene(Weak<ModalPanel> store) { runningStore_ = std::move(store); }
    ModalPanel* getCurGiftBag() const { return giftBag_.get(); }
    void setCurGiftBag(Weak<ModalPanel> giftBag) { giftBag_ = std::move(giftBag); }

    /// Once set, nothing more is saved.
    bool getIsSystemDown() const { return systemDown_; }
    void setIsSystemDown(bool value) { systemDown_ = value; }
    const std::string& getAppID() const { return appId_; }
    void setAppID(std::string value) { appId_ = std::move(value); }
    GameMode getGameMode() const { return gameMode_; }
    void setGameMode(GameMode value) { gameMode_ = value; }
    int getChallegeMode() const { return challengeMode_; }
    void setChallegeMode(int value) { challengeMode_ = value; }
    int getCurMapID() const { return mapId_; }
    void setCurMapID(int value) { mapId_ = value; }
    /// The stage's position in its map's list.
    int getCurStageID() const { return stageId_; }
    void setCurStageID(int value) { stageId_ = value; }

    MainPage getMainDefaultPage() const { return mainPage_; }
    void setMainDefaultPage(MainPage value) { mainPage_ = value; }
    /// 0 create, 1 join.
    int getMultiGameDefPage() const { return lobbyPage_; }
    void setMultiGameDefPage(int value) { lobbyPage_ = value; }
    /// 0 settled, 1 pending.
    int getGameMsgDefPage() const { return messagesPage_; }
    void setGameMsgDefPage(int value) { messagesPage_ = value; }
    /// 0 motorbikes, 1 riders.
    int getCurRaceSelectorDefPage() const { return garagePage_; }
    void setCurRaceSelectorDefPage(int value) { garagePage_ = value; }
    GarageExit getRsBackPage() const { return garageExit_; }
    void setRsBackPage(GarageExit value) { garageExit_ = value; }
    bool getIsGameSceneBackToMain() const { return backFromRace_; }
    void setIsGameSceneBackToMain(bool value) { backFromRace_ = value; }
    bool getIsShowedTip() const { return tipShown_; }
    void setIsShowedTip(bool value) { tipShown_ = value; }
    bool getIsShowTmWarning() const { return tournamentWarning_; }
    void setIsShowTmWarning(bool value) { tournamentWarning_ = value; }

    int getNetGameID() const { return netGameId_; }
    void setNetGameID(int value) { netGameId_ = value; }
    const std::string& getNetFileID() const { return netFileId_; }
    void setNetFileID(std::string value) { netFileId_ = std::move(value); }
    const std::string& getNetCreatorFileID() const { return netCreatorFileId_; }
    void setNetCreatorFileID(std::string value) { netCreatorFileId_ = std::move(value); }
    const std::string& getNetJoinerFileID() const { return netJoinerFileId_; }
    void setNetJoinerFileID(std::string value) { netJoinerFileId_ = std::move(value); }
    const std::string& getNetCreatorName() const { return netCreatorName_; }
    void setNetCreatorName(std::string value) { netCreatorName_ = std::move(value); }
    int getNetCreatorLevel() const { return netCreatorLevel_; }
    void setNetCreatorLevel(int value) { netCreatorLevel_ = value; }
    int getNetCurBetMoney() const { return netBet_; }
    void setNetCurBetMoney(int value) { netBet_ = value; }
    int getNetGameDiff() const { return netBetTier_; }
    void setNetGameDiff(int value) { netBetTier_ = value; }

    BannerSource getCurAdType() const { return bannerSource_; }
    void setCurAdType(BannerSource value) { bannerSource_ = value; }
    bool getCurAdVisile() const { return bannerWanted_; }
    void setCurAdVisile(bool value) { bannerWanted_ = value; }
    BannerPosition getCurAdPos() const { return bannerPosition_; }
    void setCurAdPos(BannerPosition value) { bannerPosition_ = value; }

private:
    /// The memory of getPseRandomProp() for one id.
    struct PseRandomInfo {
        float weight = 100;
    };

    void chooseLanguageOnce();
    void fitDesignToFrame();
    void checkDataVersion();
    /// Fails, with nothing saved, when a save with progress that asks for a new player cannot be kept aside.
    [[nodiscard]] std::optional<std::string> welcomeNewPlayer();
    void startWebClient();
    void onRecievedMsgDatas(ServiceResult code, const std::vector<QueryResult>& results);
    void startKit();
    void initStoreItems();

    bool systemDown_ = false;
    std::string appId_;
    GameMode gameMode_ = GameMode::Career;
    int challengeMode_ = 0;
    int mapId_ = 0;
    int stageId_ = 0;
    MainPage mainPage_ = MainPage::Home;
    int lobbyPage_ = 0;
    int messagesPage_ = 0;
    int garagePage_ = 0;
    GarageExit garageExit_ = GarageExit::MainMenu;
    bool backFromRace_ = false;
    bool tipShown_ = false;
    bool tournamentWarning_ = false;
    int netGameId_ = 0;
    std::string netFileId_;
    std::string netCreatorFileId_;
    std::string netJoinerFileId_;
    std::string netCreatorName_;
    int netCreatorLevel_ = 0;
    int netBet_ = 0;
    int netBetTier_ = 0;
    BannerSource bannerSource_ = BannerSource::Undecided;
    bool bannerWanted_ = false;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool highPerformance_ = false;
    std::optional<DeviceLanguage> backgroundLanguage_;
    Weak<ModalPanel> runningStore_;
    Weak<ModalPanel> giftBag_;

    std::set<std::string> mapSheets_;
    std::set<std::string> roleSheets_;
    std::map<std::string, std::unique_ptr<PropertyList>> particles_;
    std::map<int, PseRandomInfo> chances_;
    std::vector<Ref<KvMultiGameRecord>> settledGames_;
    std::vector<Ref<KvPlayerInfo>> tournamentOpponents_;

    Screens screens_;
    std::unique_ptr<GameTables> tables_;
    std::unique_ptr<Config> config_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<GameStates> states_;
    std::unique_ptr<RacingNetworkHelp> webClient_;
};

/// The running game.
inline GameApp& app() {
    return static_cast<GameApp&>(*Application::current());
}

} // namespace cliffhop
