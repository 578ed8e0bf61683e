// One attempt: a new play layer, what is said before the start, the count-down, and the end of a career race.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "race/play/KvJoystickPad.h"
#include "race/play/KvPlayLayer.h"
#include "race/results/StageRules.h"
#include "race/scene/KvPlayScene.h"
#include "race/scene/RaceHud.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {
namespace {

// Each is the number of the picture and the code that comes back when it closes.
constexpr int kControlsGuide = 1;
constexpr int kChallengerGuide = 2;

// Handed in with the talk before the race and returned as curTalkCode, so that a talk with another
// code does not start the count-down.
constexpr int kTalkThenCount = 1;

// The count-down's values after 3, 2 and 1.
constexpr int kGo = 0;
constexpr int kClosing = -1;

} // namespace

// Replaces the attempt inside the same scene: whatever belongs to the old one is stopped or
// hidden, the old layer is removed, and a new one is set up and added. It serves the first ride,
// restarts, remaining lives and recorded runs alike.
void KvPlayScene::restartGame(Run run) {
    // Goes up by one on each call, recorded runs and the first ride of a visit included.
    config().setgiftCountConf(config().getgiftCountConf() + 1);
    // A count-down may still be running. Its pending tick would otherwise go on counting and start
    // the new layer too early.
    counter_->stopAllActions();
    counter_->setVisible(false);
    leftPad_->resetAllButton();
    rightPad_->resetAllButton();

    // The results screen answers by restarting too; the layer made there is replaced below.
    if (results_ && results_->isVisible())
        results_->hideStageOverScene();
    if (pauseDialog_->isVisible())
        pauseDialog_->hidePauseScene();

    hud_->updateLifeCountNum();
    showControls(false);
    flipPopups_->removeAllChildren();
    removePlayLayer();
    // Needed for the next count-down: startCounterTick() returns at once if the state is still
    // CountDown.
    state_ = State::Waiting;

    // Stores the new stage and compares the old one with it in one step. A restart on the same
    // stage leaves the flag alone; another stage clears it.
    if (std::exchange(stage_, app().currentStage()) != app().currentStage())
        app().recordedRunOffered = false;

    playLayer_ = make<KvPlayLayer>();
    // MultiWatch is watching by nature, whatever `run` says. This and the delegate are set before
    // init(), so that init() finds both in place.
    playLayer_->setWatching(run == Run::Watch || app().getGameMode() == GameMode::MultiWatch);
    playLayer_->setDelegate(this);
    playLayer_->init();
    playLayer_->setTiltControl(tiltControl_);
    add(playLayer_, Z::Track);

    rememberStage();
    hud_->updateStageInfo();
    hud_->updateflipData();
    updatePlayRecBtnState();
    showFilmFrames(false);
}

void KvPlayScene::removePlayLayer() {
    // The member is emptied first, so anything that calls back during the clean-up sees no layer.
    // The local reference keeps the layer alive until it is detached, and a second call finds
    // nothing to do.
    if (const auto layer = std::exchange(playLayer_, nullptr)) {
        layer->prepareExitScene();
        layer->removeFromParent();
    }
}

void KvPlayScene::rememberStage() {
    if (!stage_)
        return;
    // The saved place is for career races, while each map remembers its last stage in every mode.
    if (app().getGameMode() == GameMode::Career) {
        states().setLastPlayedStage(stage_->getStageID());
        states().setLastPlayedMap(stage_->getMapInfo()->getMapID());
    }
    stage_->getMapInfo()->lastStage = stage_->getStageID();
}

// Before the start.

void KvPlayScene::onGameReady() {
    if (!playLayer_)
        return;
    // A recorded run takes its own path and skips the banner, the HUD and setMotorCar() below.
    if (playLayer_->isWatching())
        return beginWatching();

    showFilmFrames(false);
    app().setAdPos(BannerPosition::Top);
    showBanner(true);
    hud_->setVisible(true);
    pause_->stopAllActions();
    pause_->setPosition(pauseHome_);
    playLayer_->setMotorCar();
}

// Decides what comes before the count-down. Modes other than career count at once. The first stage
// shows its guide on each attempt, since no flag is kept for it. A guide or talk takes over here,
// and guideOrTalkClosed() picks up the thread when it closes.
void KvPlayScene::onStartCount() {
    if (app().getGameMode() != GameMode::Career) {
        startCounterTick();
    } else if (isCurrentStage(kFirstStage)) {
        dialog_->showGuidePicInfo(kControlsGuide, kControlsGuide);
        showBanner(false);
    } else if (isCurrentStage(kChallengerLesson) && states().getisFirstRunBoss()) {
        dialog_->showGuidePicInfo(kChallengerGuide, kChallengerGuide);
        // Cleared when the guide opens, not when it closes, so a later attempt goes straight to
        // the talk or the count.
        states().setisFirstRunBoss(false);
        showBanner(false);
    } else {
        showTalkOrCount();
    }
}

void KvPlayScene::showTalkOrCount() {
    // showNpcTakking() also tells whether a talk was opened. If it was not, no closing would
    // follow, so the count has to start here.
    if (challengerTalks() &&
        dialog_->showNpcTakking(app().getCurMapID(), app().getCurStageID(), kLineBeforeRace, kTalkThenCount))
        showBanner(false);
    else
        startCounterTick();
}

void KvPlayScene::guideOrTalkClosed() {
    if (dialog_->curDlgType == DlgType::GuidePicture) {
        showBanner(true);
        // The challenger guide may be followed by a talk; the controls guide leads directly to the
        // count.
        if (dialog_->curGuideCode == kChallengerGuide)
            showTalkOrCount();
        else
            startCounterTick();
    } else if (dialog_->curDlgType == DlgType::Talk && dialog_->curTalkCode == kTalkThenCount) {
        showBanner(true);
        startCounterTick();
    }
}

void KvPlayScene::startCounterTick() {
    // Enters the count-down and tests for it in one step, so a second call while it runs does not
    // set the count back to 3.
    if (std::exchange(state_, State::CountDown) == State::CountDown)
        return;
    counterValue_ = 3;
    onCounterTick();
}

// Shows one value and queues the next call as the last step of its own animation. The values run
// 3, 2, 1, 0, -1, -2. Each number lasts 0.2 + 0.5 = 0.7 seconds and GO lasts 0.3 + 0.7 = 1, so the
// race begins after 3.1 seconds.
void KvPlayScene::onCounterTick() {
    counter_->stopAllActions();
    if (stage_ && stage_->isChallenger())
        states().updaDailyMissionState(DailyTask::RaceChallenger);

    const int value = counterValue_--;
    const auto nextTick = [this] { onCounterTick(); };
    if (value < kClosing) {
        counter_->setVisible(false);
    } else if (value == kClosing) {
        // GO fades during the first half second of the race. The call after that gets -2, hides
        // the sign and queues nothing more, which ends the chain.
        counter_->run(sequence(fadeOut(0.5f), call(nextTick)));
        beginRace();
    } else {
        const bool go = value == kGo;
        sound().playGameSound(go ? "se_go" : "se_ring");
        counter_->setFrame(go ? "play_counter_go.png" : formatText("play_counter_%d.png", value));
        counter_->setVisible(true);
        counter_->setScale(0);
        counter_->setOpacity(0);
        const float growing = go ? 0.3f : 0.2f;
        counter_->run(sequence(spawn(scaleTo(growing, 1), fadeIn(growing)), delay(go ? 0.7f : 0.5f), call(nextTick)));
    }
}

void KvPlayScene::beginRace() {
    // Set before the layer starts, because button presses and tilt are ignored in any other state.
    state_ = State::Racing;
    showControls(true);
    playLayer_->gameStart();
}

// The end.

void KvPlayScene::endRace() {
    // From here on pausing and button presses are refused, even if a button is still held.
    state_ = State::Over;
    showControls(false);
}

void KvPlayScene::onGameWin(float time) {
    endRace();
    showGameOver(false, time);
    showBanner(false);
}

void KvPlayScene::onGameLose() {
    endRace();
    showBanner(false);
    // A life goes in every mode, but only the two multiplayer modes below ask how many are left.
    // With 3 lives they restart after the first and second crash and offer to continue after the
    // third.
    app().lifeCount = app().lifeCount - 1;
    hud_->updateLifeCountNum();

    switch (const GameMode mode = app().getGameMode()) {
    case GameMode::MultiCreate:
    case GameMode::MultiJoin:
        if (app().lifeCount > 0)
            return restartGame(Run::Ride);
        // Both times are noted before the question is asked: the player's counts as not finished,
        // and the opponent's is taken from the layer while it is still there.
        ownTime_ = kNoFinishTime;
        opponentTime_ = playLayer_->firstGhostFinishTime();
        return askSustainLife(mode == GameMode::MultiJoin);
    // A crash ends a match the same way as a finish does, with its own result code and the time so
    // far.
    case GameMode::Tournament: return onTmtGameOver(kMatchCrashed, playLayer_->raceTime());
    default: return showGameOver(true, 0);
    }
}

void KvPlayScene::showGameOver(bool lost, float time) {
    results_ = add(KvStageOverScene::create(), Z::Results);
    results_->setDelegate(this);
    if (lost)
        results_->showGameLose();
    else
        results_->showGameWin(time);
}

void KvPlayScene::stageoverSceneDismissed() {
    // restartGame() hides a visible results screen, which can lead back here. Once the first pass
    // has let the screen go, a further one stops at this check.
    if (!results_)
        return;
    if (results_->chosenAction() == KvStageOverScene::Choice::Menu)
        backToMainScene();
    else
        restartGame(Run::Ride);

    hud_->updateLifeCountNum();
    showBanner(true);
    // Let go last, because the choice is read from the screen and backToMainScene() still stops
    // its actions. The member is emptied before the node is removed.
    std::exchange(results_, nullptr)->removeFromParent();
}

void KvPlayScene::stageoverChangeCarCallback() {
    showRaceSelector(SelectorPage::Motorbikes);
}

void KvPlayScene::stageoverChangeRiderCallback() {
    showRaceSelector(SelectorPage::Riders);
}

void KvPlayScene::showRaceSelector(SelectorPage page) {
    // One selector at a time; a second tap while it is open is ignored.
    if (selector_)
        return;
    KvSimpleSelector* selector = add(KvSimpleSelector::create(), Z::Selector);
    selector_ = selector;
    selector->setDelegate(this);
    selector->showRaceSelectorScene(page, SelectorMode::Pick);
}

void KvPlayScene::simpleSelectorDismissed() {
    selector_ = nullptr;
    // The screen underneath still shows the earlier choice of rider and motorbike, so it is
    // refreshed if it is still there.
    if (results_ && results_->isVisible())
        results_->updateSeledTargets();
}

} // namespace cliffhop
