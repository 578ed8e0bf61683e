#include "menus/garage/KvRaceSelector.h"

#include "core/app/GameApp.h"
#include "core/dialogs/KvUnLockedCelebration.h"
#include "core/dialogs/ModalPanel.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/GameTables.h"
#include "menus/garage/MotorbikePage.h"
#include "menus/garage/RiderStand.h"
#include "menus/widgets/KvCtlGasBox.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "menus/widgets/PagedList.h"

namespace cliffhop {
namespace {

constexpr float kPageWidth = 1015;
constexpr float kListHeight = 510;
constexpr float kListMiddle = 280;
constexpr int kRidersPerPage = 2;
constexpr float kRiderSpacing = 375;

ActionPtr nudge() {
    return sequence(scaleTo(0.15f, 0.9f), scaleTo(0.05f, 1));
}

} // namespace

KvRaceSelector::KvRaceSelector() {
    frames().clear();
    frames().addSheet("UICommon.plist");
    frames().addSheet("UIRaceSelector.plist");
    frames().addSheet(languageSheet("UILanguageHome"));

    Node& background = *add(picture("rs_bg.png"), size().center(), 1);
    buildTopBar();
    buildLists(background);
    buildButtons(background);
    dialog_ = add(KvCommonDlgs::create(this), 200);

    listen(KeyListener{.released = [this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
}

Ref<Scene> KvRaceSelector::createScene() {
    const bool riders = app().getCurRaceSelectorDefPage() == static_cast<int>(SelectorPage::Riders);
    const auto garage = create();
    garage->showRaceSelectorScene(riders ? SelectorPage::Riders : SelectorPage::Motorbikes, SelectorMode::Full);
    return sceneWith(garage);
}

void KvRaceSelector::onEnter() {
    every("onSecondEvent", 1, [this](float) { updateUpGradeTime(); });
}

void KvRaceSelector::onExit() {
    stopTimer("onSecondEvent");
}

void KvRaceSelector::buildTopBar() {
    Node& bar = *add(sprite("rs_top_bg.png", {.anchor = anchor::kTopLeft}), {58, height()}, 10);
    const float middle = bar.height() / 2;
    bar.add(KvCtlMoneyBox::create(), {150, middle});
    bar.add(KvCtlGemsBox::create(), {360, middle});
    gas_ = KvCtlGasBox::create(bar, {570, middle});
}

void KvRaceSelector::buildLists(Node& background) {
    const Vec2 corner{(background.width() - width()) / 2, kListMiddle - kListHeight / 2};
    pages_.addLists(background, corner, {width(), kListHeight}, kPageWidth);
    pages_.motorbikes().onFlip([this](int) { showMotorbikePage(); });
    pages_.motorbikes().onTap([this](Node& page) { clickTagCar(page.tag()); });
    pages_.riders().onTap([this](Node& stand) { clickTagRider(stand.tag()); });
}

void KvRaceSelector::buildButtons(Node& background) {
    const Vec2 corner = background.size().center() - size().center();
    const Vec2 motorbikeTab = corner + Vec2{110, 500};
    const Vec2 riderTab = corner + Vec2{320, 500};
    background.add(sprite("rs_btn_bg.png"), motorbikeTab);
    background.add(sprite("rs_btn_bg.png"), riderTab);

    Menu& menu = *background.add(make<Menu>(), SelectorPages::kMenuDepth);
    pages_.addButtons(menu, {
                                .motorbikeTab = {"rs_btn_selmotor", motorbikeTab},
                                .riderTab = {"rs_btn_selrider", riderTab},
                                .previous = {"rs_select_page_prev", corner + Vec2{30, kListMiddle}},
                                .next = {"rs_select_page_next", corner + Vec2{width() - 30, kListMiddle}},
                            });
    close_ =
        menu.add(button("rs_btn_close", [this] { menuCloseBtnCallback(); }), {corner.x + width() - 50, height() - 40});
    done_ =
        menu.add(button("rs_btn_done", [this] { menuOKBtnCallback(); }), {background.width() - 140, riderTab.y + 90});
}

void KvRaceSelector::showRaceSelectorScene(SelectorPage page, SelectorMode mode) {
    app().setAdView(false);
    selectedMotor_ = states().getCurSeledCar();
    selectedRider_ = states().getCurSeledRider();
    pages_.switchSelectorPage(page);
    switchSelectorMode(mode);
    updateCarsList();
    updateRiderList();
}

void KvRaceSelector::switchSelectorMode(SelectorMode mode) {
    mode_ = mode;
    close_->setVisible(mode != SelectorMode::Pick);
    done_->setVisible(mode == SelectorMode::Pick);
}

void KvRaceSelector::updateCarsList() {
    const MotorbikePage::Actions actions{
        .card = {.select = [this](int id) { btnSelectCarPress(id); },
                 .buy = [this](int id) { btnUnLockedCarPress(id); }},
        .choosePart = std::bind_front(&KvRaceSelector::btnUpgragePartPress, this),
        .upgrade = std::bind_front(&KvRaceSelector::btnUpGradePress, this),
        .buyItems = std::bind_front(&KvRaceSelector::btnsupplementPress, this),
        .finishNow = std::bind_front(&KvRaceSelector::btnImmediatelyPress, this),
    };

    PagedList& list = pages_.motorbikes();
    list.content().removeAllChildren();
    motorbikePages_.clear();
    int shown = list.page();
    for (int page = 0; KvMotorModel & motor : tables().motors) {
        const bool selected = motor.id == selectedMotor_ && !motor.isLocked();
        const Vec2 place{width() / 2 + static_cast<float>(page) * kPageWidth, kListHeight / 2 - 20};
        motorbikePages_.push_back(list.content().add(make<MotorbikePage>(motor, selected, actions), place));
        if (selected)
            shown = page;
        ++page;
    }
    list.setPageCount(static_cast<int>(motorbikePages_.size()));
    list.flipToItemPage(shown, 0);
}

void KvRaceSelector::updateRiderList() {
    const CardActions actions{.select = [this](int id) { btnInGamePress(id); },
                              .buy = [this](int id) { btnUnlockedRiderPress(id); }};

    PagedList& list = pages_.riders();
    list.content().removeAllChildren();
    int shown = list.page();
    for (int index = 0; const KvRiderModel& rider : tables().riders) {
        const auto [page, column] = std::div(index++, kRidersPerPage);
        const bool selected = rider.id == selectedRider_ && !rider.isLocked();
        const float x = static_cast<float>(page) * kPageWidth + static_cast<float>(column) * kRiderSpacing;
        list.content().add(riderStand(rider, selected, actions), {width() / 2 - 145 + x, kListHeight / 2 - 10});
        if (selected)
            shown = page;
    }
    list.setPageCount(PagedList::pagesFor(tables().riders.size(), kRidersPerPage));
    list.flipToItemPage(shown, 0);
}

void KvRaceSelector::clickTagCar(int id) {
    if (id == selectedMotor_)
        return;
    btnSelectCarPress(id);
    shownPage()->portrait().run(nudge());
}

void KvRaceSelector::clickTagRider(int id) {
    if (id == selectedRider_)
        return;
    btnInGamePress(id);
    pages_.riders().content().childByTag(id)->run(nudge());
}

void KvRaceSelector::btnSelectCarPress(int id) {
    playButtonSound();
    selectedMotor_ = id;
    updateCarsList();
}

void KvRaceSelector::btnInGamePress(int id) {
    playButtonSound();
    selectedRider_ = id;
    updateRiderList();
}

void KvRaceSelector::btnUnLockedCarPress(int id) {
    playButtonSound();
    KvMotorModel* motor = app().getTagMotorModelByID(id);
    if (!motor || !wentThrough(buy(*motor), *dialog_))
        return;
    selectedMotor_ = id;
    updateCarsList();
    celebrate(Unlocked::Motorbike, id);
}

void KvRaceSelector::btnUnlockedRiderPress(int id) {
    playButtonSound();
    KvRiderModel* rider = app().getTagRiderModelByID(id);
    if (!rider || !wentThrough(buy(*rider), *dialog_))
        return;
    selectedRider_ = id;
    updateRiderList();
    celebrate(Unlocked::Rider, id);
}

void KvRaceSelector::celebrate(Unlocked kind, int id) {
    add(KvUnLockedCelebration::create(), 98)->showUnlockedCelebration(kind, id);
}

void KvRaceSelector::commonDlgDismissed() {
    openStoreIfAgreed(*dialog_, this);
}

void KvRaceSelector::menuCloseBtnCallback() {
    playButtonSound();
    states().setCurSeledCar(selectedMotor_);
    states().setCurSeledRider(selectedRider_);
    states().FlushGameData();
    hideRaceSelectorScene();
}

void KvRaceSelector::menuOKBtnCallback() {
    playButtonSound();
    const MotorbikePage* page = shownPage();
    if (!page)
        return;
    states().setCurSeledCar(page->motor().getIsUnlocked() >= 1 ? page->motor().id : selectedMotor_);
    states().setCurSeledRider(selectedRider_);
    hideRaceSelectorScene();
}

void KvRaceSelector::backKeyPressed() {
    if (dialog_->isVisible())
        dialog_->hideDlg();
    else if (ModalPanel* store = app().getRunningStoreScene())
        store->btnClosePress();
    else if (gas_->dialog().isVisible())
        gas_->dialog().hideDlg();
    else
        menuCloseBtnCallback();
}

void KvRaceSelector::hideRaceSelectorScene() {
    if (app().getRsBackPage() == GarageExit::MultiplayerLobby)
        openScreen(app().screens().multiplayerLobby);
    else
        KvLoadingScene::switchScene(Destination::MainMenu);
    app().setRsBackPage(GarageExit::MainMenu);
}

} // namespace cliffhop
