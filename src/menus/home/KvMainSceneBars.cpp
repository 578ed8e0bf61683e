/*
 * Builds the two bars, keeps their figures and highlights current, and answers the buttons that
 * change page or scene. The build methods store the widgets and highlights that the update methods
 * later use unchecked, so building must come first. A press either slides to another page, opens a
 * panel or hands over to the loading screen. The name button takes a longer way: it opens the text
 * input, and the result arrives later in txtInputDlgDismissed.
 */
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "engine/render/Particles.h"
#include "menus/guide/KvNewGuideScene.h"
#include "menus/home/HomeRules.h"
#include "menus/home/KvCircleBy.h"
#include "menus/home/KvMainScene.h"
#include "menus/home/PlayerInfoBox.h"
#include "menus/widgets/KvCtlGasBox.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"

#include <array>

namespace cliffhop {
namespace {

/// Where the five buttons of the bottom bar stand.
constexpr std::array<Vec2, 5> kShadowPlaces{{{60, 50}, {160, 40}, {236, 40}, {312, 40}, {395, 40}}};

} // namespace

void KvMainScene::buildTopBar() {
    Node& bar = *add(sprite("ms_top_bar.png", {.anchor = anchor::kTop}), {width() / 2, height()}, Order::TopBar);
    // The bar is centred and need not be as wide as the window, so this is the window's left edge
    // in the bar's own coordinates. With a bar of 1400 and a window of 1200 it is 100, and the
    // option button below lands at 100 + 1200 - 35 = 1265, which is 35 short of the window's right
    // edge at 1300.
    const float left = (bar.width() - width()) / 2;
    const float row = bar.height() / 2 + 14;

    playerInfo_ = bar.add(make<PlayerInfoBox>([this] { btnChangeNameCallBack(); }, [this] { btnSelectedRolePress(); }),
                          {left - 10, 30});
    coins_ = bar.add(make<KvCtlMoneyBox>(), {left + 375, row});
    jewels_ = bar.add(make<KvCtlGemsBox>(), {left + 585, row});
    gas_ = bar.add(make<KvCtlGasBox>(), {left + 795, row}, 1);

    // The button hangs 20 below the bar's lower edge, yet as the bar's child it moves with it.
    Node& option = *bar.add(make<Menu>())
                        ->add(button("ms_btn_option", [this] { menuOptionCallback(); }), {left + width() - 35, -20});
    option.add(sprite("ms_bgicon.png"), {option.width() / 2, option.height()}, -1);
}

void KvMainScene::buildBottomBar() {
    bottomBar_->add(sprite("ms_bottom_box.png", {.anchor = anchor::kBottomRight}), {width(), 0});
    Menu& menu = *bottomBar_->add(make<Menu>(), 9);

    MenuItem& store = addBarButton(menu, 1, "store", "ms_txt_btnstore.png", [this] { btnStorePress(); });
    MenuItem& daily = addBarButton(menu, 2, "daily", "ms_txt_btndaily.png", [this] { btnReceiveDailyPress(); });
    addBarButton(menu, 3, "bag", "ms_txt_btnpack.png", [this] { btnInventoryPress(); });
    MenuItem& missions = addBarButton(menu, 4, "mission", "ms_txt_btnmission.png", [this] { btnMissionPress(); });
    MenuItem& challenges =
        addBarButton(menu, 5, "challenge", "ms_txt_btnchallenge.png", [this] { btnChallengePress(); });
    // Of the five buttons only missions and challenges get a gray face for their disabled state.
    missions.setDisabledFace(sprite("ms_btn_mission_gray.png"));
    challenges.setDisabledFace(sprite("ms_btn_challenge_gray.png"));

    // The store's highlight is not kept, so updateNewTipStatus never touches it and it stays lit.
    // It also circles wider and more slowly than the other three.
    addHighlight(store, 1.2f, 45);
    dailyHighlight_ = addHighlight(daily, 1, 30);
    missionHighlight_ = addHighlight(missions, 1, 30);
    challengeHighlight_ = addHighlight(challenges, 1, 30);

    menu.add(button("ms_btn_single", [this] { menuSingleModeCallback(); }), {width() - 315, 118});
    menu.add(button("ms_btn_multiplayer", [this] { menuMultiModeCallback(); }), {width() - 115, 118});
    menu.add(button("ms_btn_jbs", [this] { menuJbsCallback(); }), {width() - 215, 37});
}

/// `place` counts from 1, from the left.
MenuItem& KvMainScene::addBarButton(Menu& menu, int place, std::string_view name, std::string_view captionFrame,
                                    std::function<void()> pressed) {
    // Place 4 reads index 3, which is {312, 40}, and uses the frame ms_shadow_4.png. A place
    // outside 1 to 5 makes at() throw.
    const Vec2 ground = kShadowPlaces.at(static_cast<std::size_t>(place - 1));
    bottomBar_->add(sprite(formatText("ms_shadow_%d.png", place)), ground);

    // With its anchor at the bottom, the button has its foot 32 below the shadow's position: for
    // place 1 the shadow is at (60, 50) and the foot at (60, 18).
    MenuItem& item = *menu.add(button(formatText("ms_btn_%s", name), std::move(pressed)), ground - Vec2{0, 32});
    item.setAnchor(anchor::kBottom);
    item.add(sprite(captionFrame), {item.width() / 2, 12}, 1);
    return item;
}

KvMainScene::Highlight KvMainScene::addHighlight(Node& button, float secondsPerTurn, float radius) {
    // The circle's centre lies 12 above the middle of the button. The sparkle starts at the top of
    // that circle, and KvCircleBy gets the same centre and radius; change them together.
    const Vec2 centre = button.size().center() + Vec2{0, 12};
    Node* sparkle = button.add(make<Particles>(app().getLoadedParticle("particle_button_showoff.plist")),
                               centre + Vec2{0, radius}, 91);
    sparkle->run(repeatForever(KvCircleBy::create(secondsPerTurn, centre, radius)));
    Node* mark = button.add(sprite("ms_new_tip.png", {.scale = 0.7f}), {button.width() - 10, button.height() - 8}, 92);
    return {sparkle, mark};
}

// Refreshes coins and jewels only; the gas box is not asked to update here.
void KvMainScene::updateCounters() {
    coins_->updateCurMoney(false);
    jewels_->updateCurMoney(false);
}

void KvMainScene::updateCurPlayerInfo() {
    // While the scene is leaving, the box's pictures can no longer be relied on. The data has been
    // stored by then, as with a new name in txtInputDlgDismissed, so only the drawing is skipped.
    if (!isLeaving())
        playerInfo_->update();
}

void KvMainScene::updateNewTipStatus() {
    // One answer governs both signs of the daily button. For missions and challenges the sparkle
    // follows a saved flag, which opening the panel clears, while the mark follows whether
    // something waits to be collected. The mark can therefore stay after the sparkle has gone.
    const bool maySignIn = app().checkSignTime();
    dailyHighlight_.sparkle->setVisible(maySignIn);
    dailyHighlight_.mark->setVisible(maySignIn);
    missionHighlight_.sparkle->setVisible(states().getisShowMission());
    missionHighlight_.mark->setVisible(hasActivenessAwardToCollect());
    challengeHighlight_.sparkle->setVisible(states().getisShowChallenge());
    challengeHighlight_.mark->setVisible(hasChallengeToCollect());
}

void KvMainScene::menuSingleModeCallback() {
    playButtonSound();
    modePageToMapPage();
}

void KvMainScene::menuMultiModeCallback() {
    playButtonSound();
    modePageToMultiPage();
}

void KvMainScene::menuJbsCallback() {
    playButtonSound();
    // The way back is set before the switch, as openRaceSelecorScene does it too.
    app().setRsBackPage(GarageExit::MainMenu);
    KvLoadingScene::switchScene(Destination::Tournament);
}

void KvMainScene::menuOptionCallback() {
    playButtonSound();
    settings_->showSettingScene();
}

void KvMainScene::btnChangeNameCallBack() {
    playButtonSound();
    nameInput_->showInputDlg(tr("mg_alert_inputname"));
}

void KvMainScene::txtInputDlgDismissed() {
    // Any other result leaves the stored name as it was. An accepted one passes through
    // checkPlayerName before it is stored.
    if (nameInput_->curDlgResult == KvTextInputDlg::kOk) {
        states().setNetPlayerName(GameApp::checkPlayerName(nameInput_->getInputedText()));
        updateCurPlayerInfo();
    }
    // Outside the test for kOk, so the guide goes on even when the name entry was cancelled. The
    // weak reference also covers a guide that is already gone.
    if (guide_ && states().getIsShowTeach())
        guide_->showTeachGuide();
}

} // namespace cliffhop
