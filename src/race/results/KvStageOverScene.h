// The results of a career race, over the race scene: the stars and rewards of a win, then the lucky wheel, and the
// ways on from there. One is made for each race that ends, and its owner removes it once it has been dismissed.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "menus/store/OpenStore.h"
#include "race/results/KvLuckyWheelDelegate.h"

#include <string_view>

namespace cliffhop {

class CurrencyBox;
class KvLuckyWheel;
class KvNewGuideScene;
class ResultsRoleCards;
class WinDisplay;
struct KvStageDate;

class KvStageOverSceneDelegate {
public:
    virtual ~KvStageOverSceneDelegate() = default;
    virtual void stageoverChangeCarCallback() {}
    virtual void stageoverChangeRiderCallback() {}
    /// The screen has hidden itself; chosenAction() says what for.
    virtual void stageoverSceneDismissed() {}
    virtual void callAskDlg(DlgMode /*mode*/, std::string_view /*text*/, DlgTag /*tag*/) {}
    virtual void callAlertDlg(DlgMode /*mode*/, std::string_view /*text*/) {}
    /// Offers to show the stage's recorded run.
    virtual void callAlertPlayRecDlg() {}
};

class KvStageOverScene : public Layer,
                         private KvLuckyWheelDelegate,
                         private KvCommonDlgsDelegate,
                         public KvStoreSceneDelegate {
public:
    enum class Choice { None = 0, Replay = 1, Menu = 2, Next = 3 };

    /// For GameApp's current map and stage.
    KvStageOverScene();
    static Ref<KvStageOverScene> create() { return make<KvStageOverScene>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    KvStageOverSceneDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvStageOverSceneDelegate* delegate) { delegate_ = delegate; }

    /// Records the win, whose time is in seconds, and celebrates it.
    void showGameWin(float time);
    void showGameLose();
    void hideStageOverScene();
    Choice chosenAction() const { return choice_; }

    bool getControlEnable() const { return controlsEnabled_; }
    void setControlEnable(bool enabled);
    /// Shows the rider and the motorbike that are selected now.
    void updateSeledTargets();
    void stopSceneActions();

private:
    enum class Outcome { None = 0, Win = 1, Loss = 2 };

    // KvStageOverScene.cpp: the screen, and what it shows by itself.
    void buildTopBar();
    void buildPanel();
    void buildButtons(Node& menu);
    void appear(Outcome outcome, ActionPtr afterPop);
    void updateStageInfo();
    void updateStageSkipCost();
    void playResultEffect();
    void addRewardMoney();
    void addRewardExp();
    void showLuckyWheel();
    void luckyWheelSceneDismissed() override;
    void askForRating();
    void commonDlgDismissed() override;
    void showGuideAndTalk();
    void showGuildLayer();
    void showGiftScene();

    // KvStageOverSceneButtons.cpp: the ways on.
    void menuNextCallback();
    void menuReplayCallback();
    void menuSkipCallback();
    void menuBackToMenuCallback();
    void menuSelRiderCallback();
    void menuSelCarCallback();
    [[nodiscard]] bool checkGas();
    void leaveFor(Choice choice);

    KvStageOverSceneDelegate* delegate_ = nullptr;
    KvStageDate* stage_ = nullptr;
    Outcome outcome_ = Outcome::None;
    Choice choice_ = Choice::None;
    bool controlsEnabled_ = false;
    bool nextAllowed_ = false;
    bool skipAllowed_ = false;
    int rewardCoins_ = 0;
    int rewardExp_ = 0;

    CurrencyBox* coins_ = nullptr;
    Sprite* panel_ = nullptr;
    CharMapLabel* stageLabel_ = nullptr;
    WinDisplay* win_ = nullptr;
    ResultsRoleCards* roles_ = nullptr;
    MenuItem* next_ = nullptr;
    MenuItem* replay_ = nullptr;
    MenuItem* home_ = nullptr;
    MenuItem* skip_ = nullptr;
    CharMapLabel* skipPrice_ = nullptr;
    KvLuckyWheel* wheel_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    Weak<KvNewGuideScene> guide_;
};

} // namespace cliffhop
