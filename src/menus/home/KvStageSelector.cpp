/*
 * Lays the current map's stages out as a paged grid of boxes and turns a tap on one into a race.
 * The grid is a snapshot: updateStageList throws the old boxes away and builds new ones from the
 * map, so a change to a stage shows after the next call. A tap first bounces the box, and the
 * decision is taken when the bounce ends, from the state of the stage at that moment. A stage for
 * sale is paid for before the gas is checked, and the race starts once both are settled.
 */
#include "menus/home/KvStageSelector.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/MapRecords.h"
#include "engine/scene/Director.h"
#include "menus/home/HomeRules.h"
#include "menus/store/OpenStore.h"
#include "menus/widgets/PagedList.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr Size kWindow{758, 360};
constexpr float kPageWidth = 760;
constexpr int kColumns = 5;
constexpr int kStagesPerPage = 10;
constexpr Figures kStageNumbers{"num_stagenum.png", {28, 39}};

// Boxes fill a page left to right and then downwards, and the pages lie side by side along x.
// Index 7 is page 0, row 1, column 2, at {379, 97.5}; index 13 is page 1, row 0, column 3, at
// {1279, 272.5}. The column needs no page term because a page holds whole rows.
Vec2 placeOfBox(int index) {
    constexpr Vec2 kFirst{99, 272.5f};
    const int page = index / kStagesPerPage;
    const int row = index % kStagesPerPage / kColumns;
    const int column = index % kColumns;
    return kFirst + Vec2{static_cast<float>(page) * kPageWidth + static_cast<float>(column) * 140,
                         static_cast<float>(row) * -175};
}

Ref<Sprite> openBox(const KvStageDate& stage, int index) {
    auto box = sprite(stage.isChallenger() ? "ss_xstage_num_box.png" : "ss_stage_num_box.png");
    // The tag carries the stage's id to clickTagStage, while the number on the box is its place in
    // the map, counted from 1.
    box->setTag(stage.getStageID());
    box->add(figures(kStageNumbers, formatText("%02d", index + 1)), box->size().center());
    // The clamp keeps the name within the pictures 0 to 3, so a level of 5 uses picture 3 and a
    // negative one picture 0.
    const int stars = std::clamp<int>(stage.getStageLevel(), 0, 3);
    box->add(sprite(formatText("ss_stage_mark_%d.png", stars)), {box->width() / 2, -20});
    return box;
}

Ref<Sprite> pricedBox(const KvStageDate& stage) {
    auto box = sprite("ss_lock1_num_box.png");
    box->setTag(stage.getStageID());
    Node& jewel = *box->add(currencyIcon(Currency::Jewels, {.anchor = anchor::kRight, .scale = 0.8f}),
                            {box->width() / 2 - 2, 12});
    jewel.add(figures(kNum19, formatText(":%d", stage.getUnlockCost()), {.anchor = anchor::kLeft, .scale = 1.2f}),
              {47, 18});
    return box;
}

/// Without a tag, it takes no tap.
Ref<Sprite> lockedBox(const KvStageDate& stage) {
    auto box = sprite(stage.isChallenger() ? "ss_xstage_num_box.png" : "ss_lock_num_box.png");
    box->add(sprite("ss_stage_lock_icon.png"), box->size().center());
    return box;
}

// The lock is tested first, so the question of a sale arises for locked stages alone.
Ref<Sprite> stageBox(const KvStageDate& stage, int index) {
    if (!stage.isLocked())
        return openBox(stage, index);
    return isForSale(stage) ? pricedBox(stage) : lockedBox(stage);
}

} // namespace

KvStageSelector::KvStageSelector(KvStageSelectorDelegate* delegate) : delegate_(delegate) {
    Node& box = *setPanel(picture("com_bg_01.png"), size().center() - Vec2{0, 10});
    const auto [width, height] = box.size();
    const Vec2 middle = box.size().center();

    box.add(sprite("ms_title_selstage.png"), {middle.x - 225, height - 45});
    box.add(sprite("ss_grid_bg.png"), middle - Vec2{0, 6});

    stages_ = box.add(make<PagedList>(PagedList::Layout{.window = Rect::of(kWindow), .pageLength = kPageWidth}),
                      middle - kWindow.center() + Vec2{2, -10});
    stages_->setTouchArea([&box](Vec2 world) { return box.containsWorldPoint(world); });
    stages_->onTap([this](Node& cell) { clickTagStage(cell); });
    stages_->setTabs(box.add(make<Menu>(), {middle.x, -15}), {.spacing = 80});

    Menu& menu = *box.add(make<Menu>(), 1);
    menu.add(button("ss_btn_close", [this] { menuCloseBtnCallback(); }), {width - 55, height - 35});
    Node* previous = menu.add(button("ss_left_arrow", [this] { menuPrevBtnCallback(); }), middle + Vec2{-380, -15});
    Node* next = menu.add(button("ss_right_arrow", [this] { menuNextBtnCallback(); }), middle + Vec2{380, -15});
    stages_->setArrows(previous, next);
}

void KvStageSelector::showStageSelectorScene() {
    open();
    updateStageList();
    app().setAdView(false);
}

void KvStageSelector::hideStageSelectorScene() {
    close([this] { hideScene(); });
}

// Also the last step of the animated close. The panel is closed before the delegate is told.
void KvStageSelector::hideScene() {
    closeAtOnce();
    if (delegate_)
        delegate_->stageSelectorDismissed();
}

void KvStageSelector::updateStageList() {
    KvMapData* map = app().currentMap();
    if (!map)
        return;
    // Unlocks come before the boxes are built, so that a stage just earned is drawn open.
    unlockEarnedStages(*map);

    stages_->content().removeAllChildren();
    int index = 0;
    for (const KvStageDate& stage : map->stages) {
        stages_->content().add(stageBox(stage, index), placeOfBox(index));
        ++index;
    }
    stages_->setPageCount(PagedList::pagesFor(map->stages.size(), kStagesPerPage));
    stages_->flipToItemPage(map->getTagStage(map->lastStage) ? map->lastStage / kStagesPerPage : 0);
}

void KvStageSelector::menuPrevBtnCallback() {
    playButtonSound();
    stages_->flipToItemPage(stages_->page() - 1);
}

void KvStageSelector::menuNextBtnCallback() {
    playButtonSound();
    stages_->flipToItemPage(stages_->page() + 1);
}

void KvStageSelector::menuCloseBtnCallback() {
    playButtonSound();
    hideStageSelectorScene();
}

void KvStageSelector::clickTagStage(Node& box) {
    playButtonSound();
    // A second tap during the bounce restarts it and drops the call that was pending, so repeated
    // taps on one box ask for its stage once.
    box.stopAllActions();
    box.run(sequence(scaleTo(0.15f, 0.9f), scaleTo(0.05f, 1), call([this, id = box.tag()] { onClickTagStage(id); })));
}

void KvStageSelector::onClickTagStage(int stageId) {
    KvMapData* map = app().currentMap();
    KvStageDate* stage = map ? map->getTagStage(stageId) : nullptr;
    // Bounces that end in the same frame, as under two fingers, would each pay, and the last race asked for would win.
    if (!stage || !isOpen() || director().isChangingScene())
        return;

    if (isForSale(*stage)) {
        if (!buyStage(*stage)) {
            openStore();
            return;
        }
        // The grid stays in view when the gas is short, and must not go on asking for the price.
        const int page = stages_->page();
        updateStageList();
        // updateStageList flips to the page of the last raced stage, so the page the player was on
        // is put back.
        stages_->flipToItemPage(page);
    }

    // A stage bought without enough gas stays bought, and the next tap costs gas alone. Gas equal
    // to the cost is enough.
    if (states().getCurGas() >= config().getGasCost())
        startGameStage(stageId);
    else if (delegate_)
        delegate_->callAskDlg(DlgMode::Text, tr("rs_ask_no_gas"), Ask::GasShortage);
}

// The caller must have checked the gas, since nothing here stops the subtraction from going below
// 0. Mode and stage are set before the switch to the loading scene.
void KvStageSelector::startGameStage(int stageId) {
    app().setGas(states().getCurGas() - config().getGasCost());
    app().setGameMode(GameMode::Career);
    app().setCurStageID(stageId);
    KvLoadingScene::switchScene(Destination::Race);
}

} // namespace cliffhop
