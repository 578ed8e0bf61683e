// Watching recorded runs: the stage's own, which may cost jewels, or the two of a finished multiplayer race.
#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "engine/render/ColorLayer.h"
#include "race/play/KvPlayLayer.h"
#include "race/results/StageRules.h"
#include "race/scene/KvPlayScene.h"
#include "race/scene/RaceHud.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {
namespace {

// The answers of the dialog after a run.
constexpr int kRide = 0;
// These numbers travel through the dialog and come back as the choice in runOverAnswered.
constexpr int kWatchAgain = 1;
constexpr int kToMenu = 2;
constexpr int kToMultiplayer = 4;

/// Jewels still to be paid before the stage's run can be watched.
int priceOfRun(const KvStageDate* stage) {
    // No stage, or a replay state of 1 or more, gives 0. A negative cost also counts as 0, so
    // callers need only test for a price above 0.
    return stage && stage->getReplayState() < 1 ? std::max<int>(stage->getReplayCost(), 0) : 0;
}

} // namespace

// Both strips use the same picture; the upper one is flipped and hangs from the top edge by its
// top left corner.
void KvPlayScene::buildFilmFrames() {
    topFilm_ = add(sprite("play_film_frame.png", {.anchor = anchor::kTopLeft}), {0, height()}, Z::Display);
    topFilm_->setFlippedY(true);
    bottomFilm_ = add(sprite("play_film_frame.png", {.anchor = anchor::kBottomLeft}), Z::Display);
}

void KvPlayScene::showFilmFrames(bool shown) {
    topFilm_->setVisible(shown);
    bottomFilm_->setVisible(shown);
}

// The lock follows priceOfRun, so this has to be called again once the run is paid for.
void KvPlayScene::updatePlayRecBtnState() {
    record_->setVisible(app().getGameMode() == GameMode::Career && hasShippedRecord());
    recordLock_->setVisible(priceOfRun(stage_) > 0);
}

void KvPlayScene::menuPlayRecBtnCallback() {
    // Besides a run under way, the recordedRunOffered flag also lets the button through, but a
    // paused layer never does.
    if (!(isUnderWay() || app().recordedRunOffered) || !playLayer_ || playLayer_->isPaused())
        return;
    const int price = priceOfRun(stage_);
    const Vec2 place{0, -70};
    // A free run gets an ordinary OK button. One that costs jewels gets a blank button, on which
    // the price is drawn below.
    Node& content =
        dialog_->showCustomDlg(DlgBackground::Plain,
                               {KvCustomDlgCmd::named("dialog_btn_close", KvCommonDlgs::kNo, {200, 140}),
                                price > 0 ? KvCustomDlgCmd::named("dialog_btn_blank", KvCommonDlgs::kYes, place)
                                          : KvCustomDlgCmd::local("dialog_btn_ok", KvCommonDlgs::kYes, place)},
                               Tag::WatchRun);
    if (price > 0)
        addPrice(content, Currency::Jewels, price, {-20, -70}, 9);
    content.add(paragraph(tr("rp_alert_replay"), {440, 120}, HAlign::Center, VAlign::Center), {0, 30});
    playLayer_->execPause();
}

// Undoes the pause of menuPlayRecBtnCallback whatever the answer, then works out the price afresh
// instead of relying on the one that was shown.
void KvPlayScene::watchOfferAnswered(bool accepted) {
    playLayer_->execResume();
    if (!accepted)
        return;
    if (const int price = priceOfRun(stage_); price > 0) {
        // With Errand::None nothing is taken up after the store; the player has to press the
        // button again.
        if (states().getDiamond() < price)
            return openStorScene(Errand::None);
        spendJewels(price, Spending::Other, "unlock_video", currentStageCode());
        // From now on priceOfRun gives 0 for this stage, so it is paid for once. stage_ can't be
        // null here, because a null stage has no price.
        stage_->setReplayState(1);
        states().FlushGameData();
        updatePlayRecBtnState();
    }
    // Counted when the player agrees to watch, not when the recorded run ends.
    states().updaDailyMissionState(DailyTask::WatchRecordedRun);
    states().updateMissionState(ChallengeType::Activity, challenge::kWatchRecordedRun);
    restartGame(Run::Watch);
}

// Swaps the riding controls and the HUD for the film frames, then lets playRecEffect bring the
// frames in.
void KvPlayScene::beginWatching() {
    state_ = State::Watching;
    controls_->setVisible(false);
    playLayer_->startReplay();
    showFilmFrames(true);
    showBanner(false);
    hud_->setVisible(false);
    playRecEffect();
}

void KvPlayScene::playRecEffect() {
    // A black cover hides the switch, fades within half a second and then removes itself.
    add(make<ColorLayer>(Color{0, 0, 0, 255}), Z::Effects)->run(sequence(fadeOut(0.5f), removeSelf()));

    // Any earlier slide is stopped and the node put back at its start, so watching again replays
    // the entrance from the beginning.
    const auto slide = [](Node& node, Vec2 from, Vec2 to) {
        node.stopAllActions();
        node.setPosition(from);
        node.run(moveTo(1, to));
    };
    pause_->setVisible(true);
    // From 28 above its home to 72 below is 100 down, the same way in the same second as the upper
    // film strip, so the two move as one.
    slide(*pause_, pauseHome_ + Vec2{0, 28}, pauseHome_ + Vec2{0, -72});
    slide(*topFilm_, {0, height() + 100}, {0, height()});
    slide(*bottomFilm_, {0, -100}, {0, 0});
}

// Does nothing until areGhostsOver() holds, then leaves half a second before the dialog.
void KvPlayScene::onPlayGameRecOver() {
    if (playLayer_ && playLayer_->areGhostsOver())
        playLayer_->after("run over", 0.5f, [this] { showPlayRecOverDlg(); });
}

void KvPlayScene::showPlayRecOverDlg() {
    // Checked again because this runs after a delay, in which the player may have stopped
    // watching.
    if (!playLayer_ || !playLayer_->isWatching())
        return;
    using Button = KvCustomDlgCmd;
    // A finished multiplayer race can only be watched again or left; there is no button to ride
    // it.
    if (app().getGameMode() == GameMode::MultiWatch) {
        dialog_->showCustomDlg(DlgBackground::Plain,
                               {Button::named("rp_btn_replayrec", kWatchAgain, {0, 40}),
                                Button::named("rp_btn_backtohome", kToMultiplayer, {0, -60})},
                               Tag::RunOver);
    } else {
        dialog_->showCustomDlg(DlgBackground::Plain,
                               {Button::named("rp_btn_playgame", kRide, {0, 40}),
                                Button::named("rp_btn_replayrec", kWatchAgain, {-125, -60}),
                                Button::named("rp_btn_backtohome", kToMenu, {125, -60})},
                               Tag::RunOver);
    }
}

void KvPlayScene::runOverAnswered(int choice) {
    switch (choice) {
    case kWatchAgain: return restartGame(Run::Watch);
    // rewindGuide works on app and saved state alone, so it can follow the call that leaves the
    // scene.
    case kToMenu: backToMainScene(); return rewindGuide();
    case kToMultiplayer: return backToMutiGameScene();
    // kRide comes here, and so does any number not listed above.
    default: return restartGame(Run::Ride);
    }
}

} // namespace cliffhop
