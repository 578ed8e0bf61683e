// The main menu, to which every other screen returns. Between a top bar and a bottom bar slide three pages: the
// riders and motorbikes, the maps, and multiplayer. It is built anew for every visit.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/KvTextInputDlg.h"
#include "engine/scene/Director.h"
#include "menus/bag/KvInventoryScene.h"
#include "menus/daily/KvMissionRewardScene.h"
#include "menus/daily/KvMissionScene.h"
#include "menus/daily/KvSignMissonScene.h"
#include "menus/home/KvSettings.h"
#include "menus/home/KvStageSelector.h"
#include "menus/store/OpenStore.h"

namespace cliffhop {

class Carousel;
class KvCtlGasBox;
class KvCtlGemsBox;
class KvCtlMoneyBox;
class KvNewGuideScene;
class PlayerInfoBox;
class ResultMessageBox;

// The scene is its own delegate for each panel it opens: a panel reports its end through one of
// the overrides below, which refreshes what the panel may have changed and, for some exit codes,
// moves on to a page, another panel or the garage.
class KvMainScene : public Layer,
                    public KvStageSelectorDelegate,
                    public KvSettingsDelegate,
                    public KvInventoryDelegate,
                    public KvSignMissonDelegate,
                    public KvMissonSceneDelegate,
                    public KvChallengeDelegagte,
                    public KvCommonDlgsDelegate,
                    public KvStoreSceneDelegate,
                    public KvTextInputDlgDelegate {
public:
    KvMainScene();
    static Ref<KvMainScene> create() { return make<KvMainScene>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    // Questions and alerts from the panels all go through the one dialog_. The answer comes back
    // in commonDlgDismissed, which tells the questions apart by the tag given here as context.
    void callAskDlg(DlgMode mode, std::string_view text, DlgTag context) override;
    void callAlertDlg(DlgMode mode, std::string_view text) override;
    void commonDlgDismissed() override;
    void showInventoryDismissed(BagExit code) override;
    void showSignMissonDissmissed() override;
    void showMissonDissmissed() override;
    // Leads the player to the place where the given daily task can be done.
    void goMissionDissmissed(DailyTask task) override;
    void challengeDismissed(ChallengeExit code) override;
    void StoreSceneDismissed() override;
    void txtInputDlgDismissed() override;
    /// Shows the player's riders, motorbikes and purse anew.
    void raceSelectorDismissed();

protected:
    void onEnter() override;

private:
    /// Another scene has been asked for. Its loading screen has already emptied the sheets that this menu shows, so
    /// what finishes in the same frame changes the data and not the pictures.
    static bool isLeaving() { return director().isChangingScene(); }

    // Drawing orders of the scene's direct children, so a page slides beneath both bars and the
    // panels cover them.
    enum class Order {
        Background = 1,
        ModePage = 3,
        OtherPages = 4,
        BottomBar = 9,
        TopBar = 10,
        LowPanel = 20,
        Selector = 98,
        Settings = 99,
        TextInput = 101,
        MessageBox = 188,
        // Dialog and HighPanel share 200, so between a dialog and the sign-in or mission panel the
        // order value alone does not decide which lies on top.
        Dialog = 200,
        HighPanel = 200,
    };
    // The number is passed on as an int to choose the garage's first page, so the values matter
    // and not just the names.
    enum class GaragePage { Motorbikes = 0, Riders = 1 };

    /// What draws the eye to a button of the bottom bar.
    struct Highlight {
        // Both nodes are children of the button and are not owned here. They are switched
        // separately, since a mission or challenge button can show the one without the other.
        Node* sparkle = nullptr;
        Node* mark = nullptr;
    };

    // Entering, time and the back key. (KvMainScene.cpp)
    void buildOverlays();
    void showEntryPopups();
    void showDefaultPage();
    void update(float seconds);
    void onSecondEvent();
    void showMultiGameResultAlert();
    void backKeyPressed();
    ModalPanel* topmostPanel() const;
    void menuCloseCallback();

    // The three pages. (KvMainScenePages.cpp)
    void initMainPageItems();
    void updateMainPageItems();
    void updateMapGroups();
    void updateMultiPlayerPage();
    // The page gets its title and back button here; the caller adds its own boxes to the returned
    // menu.
    Menu& furnishPage(Node& page, std::string_view titleFrame, std::function<void()> back);

    void modePageToMapPage() { slide(*modePage_, *mapPage_); }
    void mapPageToModePage() { slide(*mapPage_, *modePage_); }
    void modePageToMultiPage() { slide(*modePage_, *multiPage_); }
    void multiPageToModePage() { slide(*multiPage_, *modePage_); }
    // Works out the direction from `arriving`: towards modePage_ is the way home, anything else
    // the way out. The four wrappers above only name the pairs.
    void slide(Node& leaving, Node& arriving);
    void hideNode(Node& page);
    void showNode(Node& page);

    void onTouchEnded(const Touch& touch);
    void clickTagRider(Node& card);
    void clickTagMotor(Node& card);
    // Runs when the card's pulse has ended, not at the tap itself, so the scene may already be
    // leaving.
    void onClickRiderDone(int riderId);
    void onClickMotorDone(int motorId);
    void btnSelectedCarPress();
    void btnSelectedRolePress();
    static void openRaceSelecorScene(GaragePage page);

    void menuMapSeledCallback(Node& box);
    void menuMapBackBtnCallback();
    void menuMultiBackBtnCallback();

    // The two bars. (KvMainSceneBars.cpp)
    void buildTopBar();
    void buildBottomBar();
    MenuItem& addBarButton(Menu& menu, int place, std::string_view name, std::string_view captionFrame,
                           std::function<void()> pressed);
    static Highlight addHighlight(Node& button, float secondsPerTurn, float radius);
    void updateCounters();
    void updateCurPlayerInfo();
    void updateNewTipStatus();

    void menuSingleModeCallback();
    void menuMultiModeCallback();
    void menuJbsCallback();
    void menuOptionCallback();
    void btnChangeNameCallBack();

    // Panels and gifts. (KvMainScenePanels.cpp)
    void btnStorePress();
    void btnInventoryPress();
    void btnReceiveDailyPress();
    void btnMissionPress();
    void btnChallengePress();
    void showSignMissionScene();
    void showChallenges();
    void showGiftScene();
    void show7DaysGift();
    void showActiveGift();
    void grant7DaysGift();
    void grantActiveGift();
    // Carries out an item command, shows it to the player and refreshes the purse. Saving to disk
    // is left to the caller.
    void grantItems(std::string_view command);

    Node* modePage_;
    Node* mapPage_;
    Node* multiPage_;
    // Slides out of view downwards when the mode page leaves, and back up when it returns.
    Node* bottomBar_;
    Carousel* riders_ = nullptr;
    Carousel* motors_ = nullptr;
    PlayerInfoBox* playerInfo_ = nullptr;
    KvCtlMoneyBox* coins_ = nullptr;
    KvCtlGemsBox* jewels_ = nullptr;
    KvCtlGasBox* gas_ = nullptr;
    // Filled by buildBottomBar; updateNewTipStatus uses the pointers without a null check.
    Highlight dailyHighlight_;
    Highlight missionHighlight_;
    Highlight challengeHighlight_;

    KvStageSelector* stageSelector_ = nullptr;
    KvSettings* settings_ = nullptr;
    KvTextInputDlg* nameInput_ = nullptr;
    ResultMessageBox* messageBox_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    // Held weakly, so each must be tested before use. The panels below are set on opening and
    // cleared again in their dismissal callbacks.
    Weak<KvNewGuideScene> guide_;
    Weak<ModalPanel> bag_;
    Weak<ModalPanel> signIn_;
    Weak<ModalPanel> missions_;
    Weak<ModalPanel> challenges_;

    KeyListener* keys_ = nullptr;
    bool touching_ = false;
    // How long the present touch has lasted. onTouchEnded takes the touch for a tap only while
    // this is under half a second.
    float pressSeconds_ = 0;
};

} // namespace cliffhop
