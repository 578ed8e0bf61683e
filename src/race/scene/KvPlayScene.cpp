/*
 * Builds the race screen once, then drives whichever play layer is current from a timer. On each
 * tick the controls go into the layer, its camera speed and race time come out, and a waiting
 * result is shown last. The layer reports back through delegate calls that move the backdrop and
 * the HUD. The pause panel and the dialog box are shared too: they open in one method, and their
 * answers arrive later in another, sorted by choice or tag. playLayer_ becomes null as soon as the
 * player leaves, so code that can run late checks it first.
 */
#include "race/scene/KvPlayScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/dialogs/ModalPanel.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "engine/scene/Director.h"
#include "kit/http/KvNetwork.h"
#include "race/play/KvPlayLayer.h"
#include "race/results/StageRules.h"
#include "race/scene/RaceBackdrop.h"
#include "race/scene/RaceHud.h"

namespace cliffhop {
namespace {

constexpr std::string_view kUpdateTimer = "update";
constexpr float kUpdateSeconds = 1.0f / 30;
/// Above this camera speed, in pixels a frame, scenery rushes past in front of the track.
constexpr float kRushSpeed = 18;
constexpr Figures kFlipFigures{"numFlipEff.png", {36, 36}};

} // namespace

KvPlayScene::KvPlayScene() {
    // A tournament match allows one life; other modes take the configured maximum. It is set
    // before restartGame(), which refreshes the life count on the HUD.
    app().lifeCount = app().getGameMode() == GameMode::Tournament ? 1 : config().getLifeMaxCount();

    // The backdrop gets a second node to draw in. Its own layer lies behind the track (1 against
    // 2) and the extra one in front (3), so scenery can pass on both sides of the rider.
    backdrop_ = add(make<RaceBackdrop>(*add(make<Node>(), Z::Foreground)), Z::Backdrop);
    flipPopups_ = add(make<Node>(), size().center() + Vec2{0, 100}, Z::Effects);
    controls_ = add(make<Node>(), Z::Display);
    // Both build steps hang their nodes on controls_, so it has to exist by now.
    buildPads();
    buildButtons();
    buildFilmFrames();
    hud_ = add(make<RaceHud>(), Z::Display);
    counter_ = add(sprite("play_counter_3.png"), size().center() + Vec2{0, 60}, Z::Counter);

    pauseDialog_ = add(KvPauseScene::create(), Z::Pause);
    pauseDialog_->setDelegate(this);
    dialog_ = add(KvCommonDlgs::create(this), Z::Dialog);

    tiltListener_ = listen(TiltListener{.tilted = [this](float x) { onTilt(x); }});
    listen(KeyListener{.released = [this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});

    // restartGame() clears this flag when the stage changes; clearing it here makes a new visit
    // start afresh in any case.
    app().recordedRunOffered = false;
    // Needs everything built above: it touches the counter, both pads, the pause panel, the HUD
    // and the film frames without null checks.
    restartGame(Run::Ride);
    // The layer just made was given the default tiltControl_ of false. This reads the saved
    // setting and passes it on to that layer.
    updateControlPannel();
    updateNOBoostNum();
}

KvPlayScene::~KvPlayScene() {
    // Covers a scene that is destroyed without going through one of the leaving methods. After
    // those it does nothing, because the layer is already gone.
    removePlayLayer();
}

void KvPlayScene::onEnter() {
    // Started here and not in the constructor, so no tick arrives while the scene is built but not
    // yet running. onExit() stops it under the same name.
    every(kUpdateTimer, kUpdateSeconds, [this](float dt) { update(dt); });
}

void KvPlayScene::onExit() {
    stopTimer(kUpdateTimer);
    KvNetwork::cancelRequestByTag(RequestTag::WebService);
    // Whatever ended the scene, the next one must not inherit its pause.
    director().resume();
}

void KvPlayScene::update(float dt) {
    // A pause also holds back a due result: showDueResult() is not reached until the layer runs
    // again.
    if (!playLayer_ || playLayer_->isPaused())
        return;
    pollControls(dt);
    if (!playLayer_->isWatching() && playLayer_->getCameraMoveSpeedX() > kRushSpeed)
        backdrop_->rush(dt);
    hud_->updateGameTimer(playLayer_->raceTime());
    showDueResult();
}

void KvPlayScene::backKeyPressed() {
    // While an upload is marked as running, the key does nothing. After that the order decides:
    // the dialog lies above the pause panel, so it closes first, and a pause begins when nothing
    // else is open and no results are shown.
    if (uploading_)
        return;
    if (dialog_->isOpen())
        dialog_->hideDlg();
    else if (pauseDialog_->isVisible())
        pauseDialog_->hidePauseScene();
    else if (ModalPanel* store = app().getRunningStoreScene())
        store->btnClosePress();
    else if (!results_)
        menuPauseBtnCallback();
}

// Pausing.

void KvPlayScene::menuPauseBtnCallback() {
    // Pausing works while racing or watching, not during the count-down or after a crash. The
    // panel itself is opened by gamePauseBegin().
    if (isUnderWay() && playLayer_ && !dialog_->isOpen())
        playLayer_->pauseGame();
}

void KvPlayScene::gamePauseBegin() {
    // No action runs during the pause: a dialog that was still shrinking away would hang over it.
    dialog_->setVisible(false);
    pauseDialog_->showPauseScene();
}

void KvPlayScene::pauseSceneDismissed() {
    if (uploading_ || !playLayer_)
        return;
    // The tilt setting may have been changed during the pause, so it is read again before the
    // layer moves on.
    updateControlPannel();
    playLayer_->resumeGame();

    switch (pauseDialog_->chosenAction()) {
    case KvPauseScene::Choice::Restart:
        // Gas equal to the cost is enough. With less, the present attempt stays, nothing is paid,
        // and the answer comes back to commonDlgDismissed() as RefillGas.
        if (states().getCurGas() < config().getGasCost())
            return dialog_->showAskInfo(tr("rs_ask_no_gas"), Tag::RefillGas);
        payForRace(); // Only a career race can be restarted.
        restartGame(Run::Ride);
        break;
    case KvPauseScene::Choice::Menu: backToMainScene(); break;
    case KvPauseScene::Choice::Continue:
        showBanner(true);
        app().setAdPos(BannerPosition::Top);
        break;
    }
    hud_->updateLifeCountNum();
}

// The dialog box.

void KvPlayScene::callAskDlg(DlgMode mode, std::string_view text, DlgTag tag) {
    dialog_->showAskInfo(text, tag, mode);
}

void KvPlayScene::callAlertDlg(DlgMode mode, std::string_view text) {
    dialog_->showAlertInfo(text, mode);
}

void KvPlayScene::commonDlgDismissed() {
    // The answer and the tag are copied first, because several handlers below open another dialog
    // in the same box.
    const bool yes = dialog_->curDlgResult == KvCommonDlgs::kYes;
    const Tag tag = dialog_->curDlgTag.as<Tag>();
    switch (tag) {
    case Tag::RefillGas:
        if (yes)
            refillGas();
        return;
    case Tag::JewelsForGas:
        if (yes)
            openStorScene(Errand::Gas);
        return;
    case Tag::BuyNitro: return nitroOfferAnswered(yes);
    case Tag::ContinueJoined:
    case Tag::ContinueCreated: return continueOfferAnswered(yes, tag == Tag::ContinueJoined);
    case Tag::JewelsForJoined:
    case Tag::JewelsForCreated:
        return yes ? openStorScene(Errand::Continue) : giveUpChallenge(tag == Tag::JewelsForJoined);
    case Tag::WatchRun: return watchOfferAnswered(yes);
    // This dialog has more than a yes and a no to tell apart, so the raw result is handed on.
    case Tag::RunOver: return runOverAnswered(dialog_->curDlgResult);
    case Tag::ChallengeCreated:
    case Tag::ChallengeOver: return backToMutiGameScene();
    case Tag::MatchOver: return yes ? retryMatch() : gotoTournamentScene();
    }
    // Guide pictures and talks are told apart by dialog type and code, not by tag. The cases above
    // all return, so a tag listed there does not get this far.
    guideOrTalkClosed();
}

void KvPlayScene::showBanner(bool shown) {
    app().setAdView(shown, this);
}

// What the play layer reports while it runs.

void KvPlayScene::updateCamerView(Vec2 camera) {
    backdrop_->scrollTo(camera.x);
}

void KvPlayScene::onResetBg(int bgType) {
    backdrop_->resetBgLayers(bgType);
}

void KvPlayScene::onFlipOver(FlipType type, int count) {
    hud_->showFlips(type, count);
}

void KvPlayScene::onPlayerFlipping(bool front, int count) {
    // A flip in a recorded run, or one still reported after a crash, brings up no words.
    if (state_ == State::Racing)
        playFlipEffect(front, count);
}

void KvPlayScene::playFlipEffect(bool front, int count) {
    Node& words = *flipPopups_->add(
        sprite(front ? "play_txt_frontflip.png" : "play_txt_backflip.png", {.anchor = anchor::kRight}));
    const Node& times = *words.add(figures(kFlipFigures, formatText(":%d", count), {.anchor = anchor::kLeft}),
                                   {words.width() + 5, words.height() / 2});
    // Centres words and count as one group. With words 200 wide and figures 60 wide, the right
    // edge of the words goes to 200 - 130 = 70. The words then span -130 to 70 and the figures 75
    // to 135, even on both sides but for the gap of 5.
    words.setX(words.width() - (words.width() + times.width()) / 2);
    // The node is hidden at the end, not removed. It stays under flipPopups_ until restartGame()
    // clears that node.
    words.run(sequence(scaleTo(0.4f, 1.2f), scaleTo(0.2f, 1), delay(0.5f), fadeOut(0.5f), hide()));
}

// Leaving.

void KvPlayScene::backToMainScene() {
    // With the layer gone, update() returns at once, so no tick reaches the race while the loading
    // screen takes over.
    removePlayLayer();
    if (results_)
        results_->stopSceneActions();
    app().setIsGameSceneBackToMain(true);
    KvLoadingScene::switchScene(Destination::MainMenu);
}

void KvPlayScene::backToMutiGameScene() {
    // Chosen before the switch, so the main menu finds the page already set.
    app().setMainDefaultPage(MainPage::Multiplayer);
    backToMainScene();
}

void KvPlayScene::gotoTournamentScene() {
    removePlayLayer();
    KvLoadingScene::switchScene(Destination::Tournament);
}

} // namespace cliffhop
