// The race: everything around the track, and what happens before, between and after the attempts.
//
// It lives for one visit. Each attempt, next stage or recorded run replaces only its play layer. The loading screen
// builds it some frames before it runs, so the constructor must not ask for the running scene.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "menus/garage/KvSimpleSelector.h"
#include "menus/store/OpenStore.h"
#include "network/ServiceRecords.h"
#include "race/play/KvPlayLayerDelegate.h"
#include "race/results/KvStageOverScene.h"
#include "race/scene/KvPauseScene.h"

#include <string>
#include <string_view>

namespace cliffhop {

class KvJoystickButton;
class KvJoystickPad;
class KvPlayLayer;
class RaceBackdrop;
class RaceHud;
struct KvMultiGameRecord;
struct KvStageDate;

class KvPlayScene : public Layer,
                    private KvPauseSceneDelegate,
                    private KvStageOverSceneDelegate,
                    private KvPlayLayerDelegate,
                    private KvSimpleSelectorDelegate,
                    private KvCommonDlgsDelegate,
                    public KvStoreSceneDelegate {
public:
    enum class State { Waiting = 0, CountDown = 1, Racing = 2, Crashed = 3, Watching = 4, Over = 5 };

    /// For GameApp's current map, stage and game mode.
    KvPlayScene();
    ~KvPlayScene() override;
    static Ref<KvPlayScene> create() { return make<KvPlayScene>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    State state() const { return state_; }
    /// The present attempt; null once the scene is being left.
    KvPlayLayer* playLayer() const { return playLayer_.get(); }

private:
    enum class Z {
        Backdrop = 1,
        Track = 2,
        Foreground = 3,
        Effects = 4,
        Display = 5,
        Counter = 13,
        Pause = 99,
        Results = 100,
        Selector = 101,
        Dialog = 102,
    };

    /// The dialog box's contexts.
    enum class Tag {
        RefillGas = 102,
        JewelsForGas = 103,
        WatchRun = 106,
        RunOver = 111,
        BuyNitro = 120,
        ChallengeCreated = 201,
        ChallengeOver = 301,
        ContinueJoined = 400,
        JewelsForJoined = 401,
        ContinueCreated = 410,
        JewelsForCreated = 411,
        MatchOver = 901,
    };

    /// What the player went to the store for, to be taken up again when it closes.
    enum class Errand { None, Nitro, Gas, MatchRetry, Continue };
    /// A result that the next update() shows.
    enum class DueResult { None, Created, Joined };
    enum class Run { Ride = 0, Watch = 1 };

    // KvPlayScene.cpp: the frame, the overlays, pausing and leaving.
    void onEnter() override;
    void onExit() override;
    void update(float dt);
    void backKeyPressed();
    bool isUnderWay() const { return state_ == State::Racing || state_ == State::Watching; }
    void menuPauseBtnCallback();
    void gamePauseBegin() override;
    void pauseSceneDismissed() override;
    void callAskDlg(DlgMode mode, std::string_view text, DlgTag tag) override;
    void callAlertDlg(DlgMode mode, std::string_view text) override;
    void commonDlgDismissed() override;
    void showBanner(bool shown);
    void updateCamerView(Vec2 camera) override;
    void onResetBg(int bgType) override;
    void onPlayerFlipping(bool front, int count) override;
    void onFlipOver(FlipType type, int count) override;
    void playFlipEffect(bool front, int count);
    void backToMainScene();
    void backToMutiGameScene();
    void gotoTournamentScene();

    // KvPlaySceneControls.cpp
    void buildPads();
    void buildButtons();
    void showControls(bool shown);
    void updateControlPannel();
    void pollControls(float dt);
    void onKeyPressingCallBack(Key code, float dt);
    void onTilt(float x);

    // KvPlaySceneAttempt.cpp: from a new play layer to the results screen.
    void restartGame(Run run);
    void removePlayLayer();
    void rememberStage();
    void onGameReady() override;
    void onStartCount() override;
    void showTalkOrCount();
    void guideOrTalkClosed();
    void startCounterTick();
    void onCounterTick();
    void beginRace();
    void endRace();
    void onPlayerCarCrushed() override { state_ = State::Crashed; }
    void onGameWin(float time) override;
    void onGameLose() override;
    void showGameOver(bool lost, float time);
    void stageoverSceneDismissed() override;
    void stageoverChangeCarCallback() override;
    void stageoverChangeRiderCallback() override;
    void showRaceSelector(SelectorPage page);
    void simpleSelectorDismissed() override;

    // KvPlayScenePurchases.cpp: nitro, gas and continues.
    void menuNOBoostBtnCallback();
    void onPlayerStartNOBoost(NitroSource source) override;
    void updateNOBoostNum();
    void offerNitro();
    void nitroOfferAnswered(bool accepted);
    void refillGas();
    int continuePrice() const;
    void askSustainLife(bool joined);
    void continueOfferAnswered(bool accepted, bool joined);
    void giveUpChallenge(bool joined);
    void openStorScene(Errand errand);
    void StoreSceneDismissed() override;

    // KvPlaySceneReplay.cpp: recorded runs.
    void buildFilmFrames();
    void showFilmFrames(bool shown);
    void updatePlayRecBtnState();
    void menuPlayRecBtnCallback();
    void callAlertPlayRecDlg() override { menuPlayRecBtnCallback(); }
    void watchOfferAnswered(bool accepted);
    void beginWatching();
    void playRecEffect();
    void onPlayGameRecOver() override;
    void showPlayRecOverDlg();
    void runOverAnswered(int choice);

    // KvPlaySceneChallenge.cpp: the end of a multiplayer race.
    void onMultiGameOver(float own, float opponent) override;
    void submitOwnTime(void (KvPlayScene::*done)(ServiceResult));
    [[nodiscard]] bool wentThrough(ServiceResult result);
    void showCreateOverDlg(float time);
    void startUploadGameResult();
    void onUploadGameResultDone(ServiceResult result);
    void startSubmitGameResult();
    void onGameResultSubmitOver(ServiceResult result);
    void startSubmitJoinGameResult();
    void onSubmitJoinGameOver(ServiceResult result);
    void onUploadJoinGameDataDone(ServiceResult result);
    void showDueResult();
    void showCreatedDlg();
    void showMultiGameResultDlg(float own, float opponent);

    // KvPlaySceneTournament.cpp: the end of a match.
    void onTmtGameOver(int result, float time) override;
    void startCreateSampleGameInfo();
    void startCreateSampleGameCallback(ServiceResult result, int gameId, const std::string& fileId);
    void onUploadSampleGameDone(ServiceResult result);
    void onFinishSampleGameCallback(ServiceResult result);
    void endSubmission();
    void showTmtGameResult();
    void showMatchWon(bool wonAll);
    void showMatchLost(int retryPrice);
    void retryMatch();

    State state_ = State::Waiting;
    KvStageDate* stage_ = nullptr;
    Ref<KvPlayLayer> playLayer_;

    RaceBackdrop* backdrop_ = nullptr;
    RaceHud* hud_ = nullptr;
    Node* flipPopups_ = nullptr;
    Sprite* counter_ = nullptr;
    int counterValue_ = 0;
    Sprite* topFilm_ = nullptr;
    Sprite* bottomFilm_ = nullptr;

    KvPauseScene* pauseDialog_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    KvStageOverScene* results_ = nullptr;
    Weak<KvSimpleSelector> selector_;

    Node* controls_ = nullptr;
    KvJoystickPad* leftPad_ = nullptr;
    KvJoystickPad* rightPad_ = nullptr;
    KvJoystickButton* leanBack_ = nullptr;
    KvJoystickButton* leanForward_ = nullptr;
    KvJoystickButton* speedDown_ = nullptr;
    KvJoystickButton* speedUp_ = nullptr;
    MenuItem* nitro_ = nullptr; // Hidden where nitro is not allowed.
    CharMapLabel* nitroCount_ = nullptr;
    MenuItem* record_ = nullptr;
    Node* recordLock_ = nullptr;
    MenuItem* pause_ = nullptr;
    Vec2 pauseHome_;

    TiltListener* tiltListener_ = nullptr;
    bool tiltControl_ = false;
    float tiltAngle_ = 0; // Degrees, as last heeded.
    float tiltInput_ = 0;
    bool idleSent_ = false;

    Errand errand_ = Errand::None;
    bool continueBought_ = false;

    float ownTime_ = 0; // Seconds, of an online race.
    float opponentTime_ = 0;
    DueResult dueResult_ = DueResult::None;
    int joinedPayout_ = 0;   ///< What a joined race won or lost, paid when it was settled.
    bool runUnsent_ = false; ///< A joined race whose time counts but whose record did not reach the storage.
    int matchResult_ = 0;
    int sampleGameId_ = 0;
    bool uploading_ = false;
};

} // namespace cliffhop
