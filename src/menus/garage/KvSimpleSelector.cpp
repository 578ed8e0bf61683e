#include "menus/garage/KvSimpleSelector.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "menus/garage/SelectorCards.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "menus/widgets/PagedList.h"

namespace cliffhop {
namespace {

constexpr Size kWindow{770, 510};
constexpr int kCardsPerPage = 4;
constexpr float kCardSpacing = 180;
constexpr float kSmallScale = 0.35f;
constexpr float kPopSeconds = 0.25f;
/// Long enough to see the mark move to the picked card.
constexpr float kPickSeconds = 0.2f;

/// Fills the list with a card for each model, and slides to the page of the selected one.
template <class Model, class MakeCard>
void layOutCards(PagedList& list, const std::vector<Model>& models, int selectedId, float y, MakeCard makeCard) {
    list.content().removeAllChildren();
    list.setPageCount(PagedList::pagesFor(models.size(), kCardsPerPage));
    int shownPage = list.page();
    for (int index = 0; const Model& model : models) {
        const auto [page, column] = std::div(index++, kCardsPerPage);
        const float x = 115 + static_cast<float>(page) * kWindow.width + static_cast<float>(column) * kCardSpacing;
        list.content().add(makeCard(model), {x, y});
        if (model.id == selectedId)
            shownPage = page;
    }
    list.flipToItemPage(shownPage);
}

} // namespace

KvSimpleSelector::KvSimpleSelector() : ModalPanel(166) {
    frames().addSheet("UICommon.plist");
    frames().addSheet("UIRoleInfoImgs.plist");
    frames().addSheet("UISimpleSelector.plist");
    frames().addSheet(languageSheet("UILanguageSelector"));
    textures().load("ps_star0.png");

    Node& panel = *setPanel(picture("com_bg_01.png"), size().center());
    panel.add(sprite("sps_title.png"), {panel.width() / 2, panel.height() - 50});
    panel.add(KvCtlMoneyBox::create(), {panel.width() - 280, panel.height() - 115})->setScale(0.7f);
    panel.add(KvCtlGemsBox::create(), {panel.width() - 120, panel.height() - 115})->setScale(0.7f);
    pages_.addLists(panel, {(panel.width() - kWindow.width) / 2, 60}, kWindow, kWindow.width);
    buildButtons(panel);
    dialog_ = add(KvCommonDlgs::create(this), 200);
}

void KvSimpleSelector::buildButtons(Node& panel) {
    Menu& menu = *panel.add(make<Menu>(), SelectorPages::kMenuDepth);
    menu.add(button("dialog_btn_close", [this] { menuCloseBtnCallback(); }), {panel.width() - 60, panel.height() - 10});
    pages_.addButtons(menu, {
                                .motorbikeTab = {"sps_btn_selmotor", {130, panel.height() - 130}},
                                .riderTab = {"sps_btn_selrider", {300, panel.height() - 130}},
                                .previous = {"sps_page_prev", {0, 280}},
                                .next = {"sps_page_next", {panel.width(), 280}},
                            });
}

void KvSimpleSelector::showRaceSelectorScene(SelectorPage page, SelectorMode mode) {
    app().setAdView(false);
    selectedMotor_ = states().getCurSeledCar();
    selectedRider_ = states().getCurSeledRider();
    mode_ = mode;

    panel().setScale(kSmallScale);
    panel().setOpacity(0);
    open(spawn(popIn(kPopSeconds), fadeIn(kPopSeconds)));

    pages_.switchSelectorPage(page);
    updateCarsList();
    updateRiderList();
}

void KvSimpleSelector::updateCarsList() {
    const CardActions actions{[this](int id) { btnSelectCarPress(id); }, [this](int id) { btnUnLockedCarPress(id); }};
    layOutCards(pages_.motorbikes(), tables().motors, selectedMotor_, 255, [&](const KvMotorModel& motor) {
        return motorbikeCard(motor, {motor.id == selectedMotor_, motor.id == lastUnlockedMotor_}, actions);
    });
    lastUnlockedMotor_.reset();
}

void KvSimpleSelector::updateRiderList() {
    const CardActions actions{[this](int id) { btnSelectRiderPress(id); },
                              [this](int id) { btnUnlockedRiderPress(id); }};
    layOutCards(pages_.riders(), tables().riders, selectedRider_, 135, [&](const KvRiderModel& rider) {
        return riderCard(rider, {rider.id == selectedRider_, rider.id == lastUnlockedRider_}, actions);
    });
    lastUnlockedRider_.reset();
}

void KvSimpleSelector::btnSelectCarPress(int id) {
    playButtonSound();
    clickTagCar(id);
}

void KvSimpleSelector::btnSelectRiderPress(int id) {
    playButtonSound();
    clickTagRider(id);
}

void KvSimpleSelector::clickTagCar(int id) {
    playButtonSound();
    selectedMotor_ = id;
    storeSelection();
    updateCarsList();
    hideRaceSelectorScene(kPickSeconds);
}

void KvSimpleSelector::clickTagRider(int id) {
    playButtonSound();
    selectedRider_ = id;
    storeSelection();
    updateRiderList();
    hideRaceSelectorScene(kPickSeconds);
}

void KvSimpleSelector::btnUnLockedCarPress(int id) {
    playButtonSound();
    KvMotorModel* motor = app().getTagMotorModelByID(id);
    if (!motor || !wentThrough(buy(*motor), *dialog_))
        return;
    sound().playGameSound("se_unlock");
    selectedMotor_ = id;
    lastUnlockedMotor_ = id;
    updateCarsList();
}

void KvSimpleSelector::btnUnlockedRiderPress(int id) {
    playButtonSound();
    KvRiderModel* rider = app().getTagRiderModelByID(id);
    if (!rider || !wentThrough(buy(*rider), *dialog_))
        return;
    sound().playGameSound("se_unlock");
    selectedRider_ = id;
    lastUnlockedRider_ = id;
    updateRiderList();
}

void KvSimpleSelector::commonDlgDismissed() {
    openStoreIfAgreed(*dialog_);
}

void KvSimpleSelector::btnClosePress() {
    if (dialog_->isVisible())
        dialog_->hideDlg();
    else if (isOpen())
        menuCloseBtnCallback();
}

void KvSimpleSelector::menuCloseBtnCallback() {
    playButtonSound();
    menuOKBtnCallback();
}

void KvSimpleSelector::menuOKBtnCallback() {
    playButtonSound();
    storeSelection();
    hideRaceSelectorScene();
}

void KvSimpleSelector::storeSelection() const {
    if (const KvMotorModel* motor = app().getTagMotorModelByID(selectedMotor_); motor && !motor->isLocked())
        states().setCurSeledCar(selectedMotor_);
    if (const KvRiderModel* rider = app().getTagRiderModelByID(selectedRider_); rider && !rider->isLocked())
        states().setCurSeledRider(selectedRider_);
}

void KvSimpleSelector::hideRaceSelectorScene(float afterSeconds) {
    close(sequence(delay(afterSeconds), spawn(scaleTo(kPopSeconds, kSmallScale), fadeOut(kPopSeconds))),
          [this] { hideScene(); });
}

void KvSimpleSelector::hideScene() {
    if (delegate_)
        delegate_->simpleSelectorDismissed();
    removeFromParent();
}

} // namespace cliffhop
