/*
 * Opens the panels above the menu, takes in their results and hands out gifts. A panel is created,
 * given this scene as delegate, shown and remembered weakly; its dismissal callback refreshes bars
 * or highlights and clears the reference. Gifts go another way: the show methods put a question
 * into the shared dialog_, and commonDlgDismissed picks the matching grant method by the dialog's
 * tag. The grant methods change the saved game first and then write it to disk.
 */
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/base/ItemCommand.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "menus/home/GiftDialogs.h"
#include "menus/home/HomeRules.h"
#include "menus/home/KvMainScene.h"
#include "menus/store/KvGiftBagScene.h"
#include "menus/store/OpenStore.h"
#include "menus/widgets/KvCtlGasBox.h"

namespace cliffhop {

void KvMainScene::btnStorePress() {
    playButtonSound();
    // The scene passes itself along, and StoreSceneDismissed then brings coins and jewels up to
    // date.
    openStore(this);
    app().trackEvent("store_clicked");
}

void KvMainScene::StoreSceneDismissed() {
    updateCounters();
}

void KvMainScene::btnInventoryPress() {
    playButtonSound();
    KvInventoryScene* bag = add(KvInventoryScene::create(), Order::Selector);
    // The delegate is set before the page is shown, so no report can go astray; the other panels
    // keep the same order.
    bag->setDelegate(this);
    bag->showInventoreyPage();
    bag_ = bag;
}

void KvMainScene::showInventoryDismissed(BagExit code) {
    updateCounters();
    // Using something from the bag leads to the motorbikes in the garage, with the click of the
    // button that does the same.
    if (code == BagExit::Use)
        btnSelectedCarPress();
    bag_ = nullptr;
}

void KvMainScene::btnReceiveDailyPress() {
    playButtonSound();
    showSignMissionScene();
}

void KvMainScene::showSignMissionScene() {
    // Cleared here rather than in the button's handler, so that it also happens when a daily task
    // opens the page.
    config().setIsShowSign(false);
    KvSignMissonScene* signIn = add(KvSignMissonScene::create(), Order::HighPanel);
    signIn->setDelegate(this);
    signIn->showSignMissionPage();
    signIn_ = signIn;
}

void KvMainScene::showSignMissonDissmissed() {
    updateNewTipStatus();
    updateCurPlayerInfo();
    signIn_ = nullptr;
}

void KvMainScene::btnMissionPress() {
    playButtonSound();
    // The flag is cleared along with the sparkle; otherwise updateNewTipStatus would light it
    // again when the panel closes.
    missionHighlight_.sparkle->setVisible(false);
    states().setisShowMission(false);
    KvMissionScene* missions = add(KvMissionScene::create(), Order::HighPanel);
    missions->setDelegate(this);
    missions->showSignMissionPage();
    missions_ = missions;
}

void KvMainScene::showMissonDissmissed() {
    updateNewTipStatus();
    updateCurPlayerInfo();
    missions_ = nullptr;
}
void KvMainScene::goMissionDissmissed(DailyTask task) {
    // Tasks are grouped by where they are done: upgrades in the garage, online play on the
    // multiplayer page, and anything to do with racing on the map page. The switch has no default,
    // so a new task does nothing until it gets a case.
    switch (task) {
    case DailyTask::SignIn: showSignMissionScene(); break;
    case DailyTask::StartUpgrade:
    case DailyTask::FinishUpgrade: openRaceSelecorScene(GaragePage::Motorbikes); break;
    case DailyTask::JoinMultiplayer:
    case DailyTask::CreateMultiplayer: modePageToMultiPage(); break;
    case DailyTask::FinishChallenge: showChallenges(); break;
    case DailyTask::WinRace:
    case DailyTask::RaceChallenger:
    case DailyTask::WinWithAllLives:
    case DailyTask::BackFlips:
    case DailyTask::FrontFlips:
    case DailyTask::WatchRecordedRun: modePageToMapPage(); break;
    }
}

void KvMainScene::btnChallengePress() {
    playButtonSound();
    showChallenges();
}

// Kept apart from the button's handler so that a daily task can open the panel without a second
// click sound.
void KvMainScene::showChallenges() {
    challengeHighlight_.sparkle->setVisible(false);
    states().setisShowChallenge(false);
    KvMissionRewardScene* challenges = add(KvMissionRewardScene::create(), Order::LowPanel);
    challenges->setDelegate(this);
    challenges->showMissionScene();
    challenges_ = challenges;
}

void KvMainScene::challengeDismissed(ChallengeExit code) {
    // Comes before the switch, as some exits leave the scene or open another panel.
    updateNewTipStatus();
    switch (code) {
    case ChallengeExit::None: break;
    case ChallengeExit::Maps: modePageToMapPage(); break;
    case ChallengeExit::Multiplayer: modePageToMultiPage(); break;
    case ChallengeExit::Garage: openRaceSelecorScene(GaragePage::Motorbikes); break;
    // Goes through the button's handler, so this way into the store also plays the click and is
    // counted as store_clicked.
    case ChallengeExit::Store: btnStorePress(); break;
    case ChallengeExit::GiftBag: showGiftScene(); break;
    }
    challenges_ = nullptr;
}

void KvMainScene::showGiftScene() {
    // The gift bag gets the shared dialog instead of a delegate, and no reference to it is kept.
    add(KvGiftBagScene::create(), Order::LowPanel)->showGiftBagScene(dialog_);
}

void KvMainScene::callAskDlg(DlgMode mode, std::string_view text, DlgTag context) {
    dialog_->showAskInfo(text, context, mode);
}

void KvMainScene::callAlertDlg(DlgMode mode, std::string_view text) {
    dialog_->showAlertInfo(text, mode);
}

void KvMainScene::commonDlgDismissed() {
    // The first two questions need a yes. The two gifts are matched by tag alone, so they are
    // granted however the dialog was closed.
    if (dialog_->saidYesTo(Ask::GasShortage)) {
        // The selector is put away before the gas box in the top bar acts as if its add button had
        // been pressed.
        stageSelector_->hideScene();
        gas_->btnAddCallback();
    } else if (dialog_->saidYesTo(Ask::OpenStore)) {
        openStore(this);
    } else if (dialog_->curDlgTag == Ask::SevenDayGift) {
        grant7DaysGift();
    } else if (dialog_->curDlgTag == Ask::EventGift) {
        grantActiveGift();
    }
}

void KvMainScene::show7DaysGift() {
    showSevenDayDialog(*dialog_, states().getCur7Days());
}

void KvMainScene::grant7DaysGift() {
    const Gift gift = sevenDayGift(states().getCur7Days());
    // A gift is either a role or items, never both. Items go through grantItems; a role has to be
    // unlocked first, and only a successful unlock is celebrated.
    if (!gift.role) {
        grantItems(gift.items);
    } else if (unlockRole(*gift.role)) {
        add(KvUnLockedCelebration::create(), Order::Selector)->showUnlockedCelebration(gift.role->kind, gift.role->id);
        // A new role changes the carousels as well as the purse, so everything is refreshed as
        // after a visit to the garage.
        raceSelectorDismissed();
    }
    // Raised only after the gift has been chosen by the old value: on day 3 the player gets gift 3
    // and 4 is stored. Raising it earlier would hand out the next day's gift. The flush then saves
    // gift, day and time together.
    states().setCur7Days(states().getCur7Days() + 1);
    states().setLast7DaysTime(DateTime().seconds());
    states().FlushGameData();
    frames().removeSheet(kSevenDaySheet);
}

// Shows the event gift until grantActiveGift clears the flag. A visit outside the season sets it
// again, which is what makes the gift return.
void KvMainScene::showActiveGift() {
    if (!isEventSeason(DateTime()))
        states().setIsShowActiveDlg(true); // Ready for the next season.
    else if (states().getIsShowActiveDlg())
        showEventDialog(*dialog_);
}

void KvMainScene::grantActiveGift() {
    grantItems(makeItemCommand({{item_code::kJewels, kEventGiftJewels}}));
    states().setIsShowActiveDlg(false);
    states().FlushGameData();
    frames().removeSheet(kEventSheet);
}

void KvMainScene::grantItems(std::string_view command) {
    // The items are added before updateCounters, which would otherwise show the old purse. Nothing
    // is flushed here; both gift methods do that afterwards.
    states().addItemByCmd(command);
    dialog_->showPopUpInfoByCmd(command);
    updateCounters();
}

} // namespace cliffhop
