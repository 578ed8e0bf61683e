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
    openStore(this);
    app().trackEvent("store_clicked");
}

void KvMainScene::StoreSceneDismissed() {
    updateCounters();
}

void KvMainScene::btnInventoryPress() {
    playButtonSound();
    KvInventoryScene* bag = add(KvInventoryScene::create(), Order::Selector);
    bag->setDelegate(this);
    bag->showInventoreyPage();
    bag_ = bag;
}

void KvMainScene::showInventoryDismissed(BagExit code) {
    updateCounters();
    if (code == BagExit::Use)
        btnSelectedCarPress();
    bag_ = nullptr;
}

void KvMainScene::btnReceiveDailyPress() {
    playButtonSound();
    showSignMissionScene();
}

void KvMainScene::showSignMissionScene() {
    config().setIsShowSign(false);
}

void KvMainScene::btnMissionPress() {
    playButtonSound();
    missionHighlight_.sparkle->setVisible(false);
    states().setisShowMission(false);
}

void KvMainScene::btnChallengePress() {
    playButtonSound();
    challengeHighlight_.sparkle->setVisible(false);
    states().setisShowChallenge(false);
}

void KvMainScene::showGiftScene() {
    add(KvGiftBagScene::create(), Order::LowPanel)->showGiftBagScene(dialog_);
}

void KvMainScene::callAskDlg(DlgMode mode, std::string_view text, DlgTag context) {
    dialog_->showAskInfo(text, context, mode);
}

void KvMainScene::callAlertDlg(DlgMode mode, std::string_view text) {
    dialog_->showAlertInfo(text, mode);
}

void KvMainScene::commonDlgDismissed() {
    if (dialog_->saidYesTo(Ask::GasShortage)) {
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
    if (!gift.role) {
        grantItems(gift.items);
    } else if (unlockRole(*gift.role)) {
        add(KvUnLockedCelebration::create(), Order::Selector)->showUnlockedCelebration(gift.role->kind, gift.role->id);
        raceSelectorDismissed();
    }
    states().setCur7Days(states().getCur7Days() + 1);
    states().setLast7DaysTime(DateTime().seconds());
    states().FlushGameData();
    frames().removeSheet(kSevenDaySheet);
}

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
    states().addItemByCmd(command);
    dialog_->showPopUpInfoByCmd(command);
    updateCounters();
}

} // namespace cliffhop
