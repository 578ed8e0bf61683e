// The ways on from the results: next, replay, skip, the menu, and another rider or motorbike.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "race/replay/KvGameReplay.h"
#include "race/results/KvStageOverScene.h"
#include "race/results/ResultsRoleCards.h"
#include "race/results/StageRules.h"

namespace cliffhop {
namespace {

/// The race scene asks this question for us, and answers it.
constexpr int kAskForGas = 102;

// The map is set along with the stage, because the next stage may belong to another map.
void moveOnTo(KvStageDate& stage) {
    unlockStage(stage);
    app().setCurMapID(stage.getMapInfo()->getMapID());
    app().setCurStageID(stage.getStageID());
}

} // namespace

void KvStageOverScene::buildButtons(Node& menu) {
    const Vec2 middle{panel_->width() / 2, 100};
    const Vec2 apart{240, 0};
    home_ = menu.add(button("over_btn_backtohome", [this] { menuBackToMenuCallback(); }), middle - apart);
    replay_ = menu.add(button("over_btn_replay", [this] { menuReplayCallback(); }), middle);
    next_ = menu.add(button("over_btn_nextstage", [this] { menuNextCallback(); }), middle + apart);
    // Shares its place with the next button. The two never show together: a win clears
    // skipAllowed_, and a loss allows one or the other by the next stage's lock.
    skip_ = menu.add(button("over_btn_skip", [this] { menuSkipCallback(); }), middle + apart);

    const Vec2 jewel{56, skip_->height() / 2};
    skip_->add(currencyIcon(Currency::Jewels), jewel);
    skipPrice_ = skip_->add(figures(kNum24, "", {.anchor = anchor::kLeft}), jewel + Vec2{26, 0});
}

void KvStageOverScene::setControlEnable(bool enabled) {
    controlsEnabled_ = enabled;
    next_->setVisible(enabled && nextAllowed_);
    skip_->setVisible(enabled && skipAllowed_);
    replay_->setVisible(enabled);
    home_->setVisible(enabled);
    roles_->setEnabled(enabled);

    for (MenuItem* item : {next_, replay_, home_, skip_}) {
        // Whatever has just become visible grows from a tenth of its size; hidden buttons are left
        // alone.
        if (item->isVisible()) {
            item->setScale(0.1f);
            item->run(scaleTo(0.2f, 1));
        }
    }
}

// Only checks, and has the owner put the question when gas is short. The charge is payForRace,
// which a caller must make itself after a true result.
bool KvStageOverScene::checkGas() {
    if (states().getCurGas() >= config().getGasCost())
        return true;
    if (delegate_)
        delegate_->callAskDlg(DlgMode::Text, tr("rs_ask_no_gas"), kAskForGas);
    return false;
}

void KvStageOverScene::leaveFor(Choice choice) {
    // Set before hiding, which calls the delegate that reads it.
    choice_ = choice;
    hideStageOverScene();
}

void KvStageOverScene::menuNextCallback() {
    playButtonSound();
    if (!checkGas())
        return;
    // stage_ is not null here, since the button shows only when nextAllowed_ was set from a stage.
    if (KvStageDate* next = getNextStage(*stage_)) {
        moveOnTo(*next);
        payForRace();
        leaveFor(Choice::Next);
    }
}

void KvStageOverScene::menuReplayCallback() {
    playButtonSound();
    // Another try is free for as long as the lives last.
    if (outcome_ == Outcome::Win || app().lifeCount < 1) {
        // After a loss with two lives left this is passed over; after a win, or with no lives, the
        // replay costs gas.
        if (!checkGas())
            return;
        payForRace();
    }

    const bool struggling = outcome_ == Outcome::Loss && app().lifeCount <= 1;
    // The order matters: exchange runs only for a struggling player with a record to show, so the
    // single offer is not used up earlier. When it is made, the screen stays open and choice_ is
    // unchanged.
    if (!struggling || !hasShippedRecord() || std::exchange(app().recordedRunOffered, true))
        leaveFor(Choice::Replay);
    else if (delegate_)
        delegate_->callAlertPlayRecDlg();
}

void KvStageOverScene::menuSkipCallback() {
    playButtonSound();
    const int price = stage_->getSkipCost();
    if (states().getDiamond() < price)
        return askToOpenStore(*dialog_, Currency::Jewels);
    KvStageDate* next = getNextStage(*stage_);
    // Jewels, gas and a next stage are all confirmed before anything is charged.
    if (!checkGas() || !next)
        return;

    payForRace();
    // Spent before moveOnTo, so that currentStageCode() still names the stage being skipped.
    spendJewels(price, Spending::Other, "skip_stage", currentStageCode());
    moveOnTo(*next);
    leaveFor(Choice::Next);
    states().FlushGameData();
}

void KvStageOverScene::menuBackToMenuCallback() {
    playButtonSound();
    leaveFor(Choice::Menu);
}

// The results stay up and choice_ is untouched; updateSeledTargets can then show the new
// selection. The same holds for the motorbike.
void KvStageOverScene::menuSelRiderCallback() {
    playButtonSound();
    if (delegate_)
        delegate_->stageoverChangeRiderCallback();
}

void KvStageOverScene::menuSelCarCallback() {
    playButtonSound();
    if (delegate_)
        delegate_->stageoverChangeCarCallback();
}

} // namespace cliffhop
