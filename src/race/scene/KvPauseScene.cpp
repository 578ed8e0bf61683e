/*
 * Lays a dimmed layer and a panel with buttons and setting switches over the race, and reports the
 * player's choice. showPauseScene() refreshes the controls and shows the dialog. A button goes
 * through choose(), which stores the choice and calls hidePauseScene(); that calls the delegate,
 * which can read chosenAction().
 */
#include "race/scene/KvPauseScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "engine/render/ColorLayer.h"
#include "menus/widgets/SettingSwitches.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {

KvPauseScene::KvPauseScene() {
    add(make<ColorLayer>(Color{0, 0, 0, 133}));
    Node& panel = *add(picture("com_bg_01.png"), size().center(), 1);
    panel.add(sprite("pause_title_paused.png"), {panel.width() / 2, panel.height() - 40});
    buildButtons(*panel.add(make<Menu>(), 1), panel.size());

    const SettingSwitches::Layout layout{.captionPrefix = "pause_txt_",
                                         .music = {260, 200},
                                         .sound = {470, 200},
                                         .shake = {700, 200},
                                         .steering = {330, 110},
                                         .tune = Music::Race};
    switches_ = panel.add(make<SettingSwitches>(layout), 1);

    // Keeps touches on the dialog from reaching what lies beneath it.
    listen(TouchListener{.swallows = true});
    setVisible(false);
}

void KvPauseScene::buildButtons(Node& menu, Size panel) {
    const float middle = panel.width / 2;
    const float secondRow = panel.height - 270;
    menu.add(button("pause_btn_continue", [this] { menuContinueCallback(); }), {middle, panel.height - 160});
    restart_ = menu.add(button("over_btn_replay", [this] { menuReplayCallback(); }), {middle + 160, secondRow});
    menu.add(button("over_btn_backtohome", [this] { menuBackToMenuCallback(); }), {middle - 160, secondRow});
}

void KvPauseScene::showPauseScene() {
    app().setAdView(true);
    app().setAdPos(BannerPosition::BottomCenter);
    // The switches were built with the dialog, and the settings may have changed since.
    switches_->updateBtnStates();
    // Clears the choice of an earlier pause, so hiding the dialog without a button counts as
    // Continue.
    choice_ = Choice::Continue;

    // Outside career mode the restart button stays in place, but faded and without effect.
    const bool mayRestart = app().getGameMode() == GameMode::Career;
    restart_->setEnabled(mayRestart);
    restart_->setOpacity(mayRestart ? 255 : 166);
    setVisible(true);
}

void KvPauseScene::hidePauseScene() {
    app().setAdView(false);
    // Hidden before the delegate is called, so the delegate finds the dialog already closed.
    // Having no delegate is allowed.
    setVisible(false);
    if (delegate_)
        delegate_->pauseSceneDismissed();
}

void KvPauseScene::choose(Choice choice) {
    playButtonSound();
    // Must be set before hiding, which calls the delegate straight away.
    choice_ = choice;
    hidePauseScene();
}

void KvPauseScene::menuBackToMenuCallback() {
    choose(Choice::Menu);
    // Comes after choose(), and so after the delegate has returned.
    rewindGuide();
}

} // namespace cliffhop
