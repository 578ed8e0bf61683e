/*
 * Shows how a race ended and leads the player through what follows. A win is recorded and flushed
 * first; then the panel pops in, the coins and experience are paid as they are shown, and the
 * lucky wheel opens. The wheel's dismissal either asks for a rating or gives the buttons back. A
 * loss skips all that and enables the buttons after the pop. Both set nextAllowed_ and
 * skipAllowed_ before the buttons can appear, because setControlEnable reads them.
 */
#include "race/results/KvStageOverScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/render/ColorLayer.h"
#include "menus/guide/KvNewGuideScene.h"
#include "menus/store/KvGiftBagScene.h"
#include "menus/widgets/KvCtlGasBox.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "race/results/KvLuckyWheel.h"
#include "race/results/ResultsRoleCards.h"
#include "race/results/WinDisplay.h"

namespace cliffhop {
namespace {

enum class Order { Panel = 1, TopBar = 10, GiftBag = 99, Wheel = 101, Dialog = 200 };
enum class PanelOrder { Outcome = 2, Controls = 10 };

constexpr int kAskRating = 140;
// Both limits are compared with >, so it is the third win that asks for a rating and the ninth
// loss that offers the gift bag.
constexpr int kWinsBeforeRating = 2;
constexpr int kLossesBeforeGiftBag = 8;

constexpr float kAdChance = 35;
constexpr int kAdChanceMemory = 1;

/// The code of a talk after which nothing more happens.
constexpr int kTalkAtResults = 2;

void trackUnfinished(const std::string& event, const KvStageDate& stage) {
    if (!stage.isFinished())
        app().trackEventWithParams(event, 0, "level=" + currentStageCode());
}

} // namespace

KvStageOverScene::KvStageOverScene() : stage_(app().currentStage()) {
    // The sheets come before the panel and the wheel, which look up their sprites by name while
    // they are built.
    for (const auto* sheet : {"UIStageOver.plist", "UILuckyWheel.plist", "UIRoleInfoImgs.plist"})
        frames().addSheet(sheet);
    frames().addSheet(languageSheet("UILanguagePlay"));

    add(make<ColorLayer>(Color{0, 0, 0, 99}));
    buildTopBar();
    buildPanel();
    wheel_ = add(KvLuckyWheel::create(), Order::Wheel);
    wheel_->setDelegate(this);
    dialog_ = add(KvCommonDlgs::create(this), Order::Dialog);

    listen(TouchListener{.swallows = true});
    setVisible(false);
}

void KvStageOverScene::buildTopBar() {
    Sprite& bar =
        *add(sprite("common_infobox_bg.png", {.anchor = anchor::kTop}), {width() / 2, height()}, Order::TopBar);
    const Vec2 middle = bar.size().center();
    coins_ = bar.add(KvCtlMoneyBox::create(), middle + Vec2{-210, 0});
    bar.add(KvCtlGemsBox::create(), middle);
    KvCtlGasBox::create(bar, middle + Vec2{210, 0});
}

void KvStageOverScene::buildPanel() {
    panel_ = add(picture("com_bg_01.png"), size().center() + Vec2{0, -32}, Order::Panel);
    panel_->add(sprite("over_well.png"), {270, 308});

    const Vec2 title{panel_->width() / 2 + 10, panel_->height() - 48};
    panel_->add(sprite("over_txt_level.png", {.anchor = anchor::kRight}), title);
    stageLabel_ = panel_->add(figures(kNum56, "", {.anchor = anchor::kLeft}), title + Vec2{20, 0});

    buildButtons(*panel_->add(make<Menu>(), PanelOrder::Controls));
    roles_ = panel_->add(make<ResultsRoleCards>([this] { menuSelRiderCallback(); }, [this] { menuSelCarCallback(); }),
                         PanelOrder::Controls);
}

// Common start of both outcomes. The buttons are hidden here, and it is up to `afterPop`, or what
// it sets off, to bring them back.
void KvStageOverScene::appear(Outcome outcome, ActionPtr afterPop) {
    outcome_ = outcome;
    choice_ = Choice::None;
    setControlEnable(false);
    updateSeledTargets();
    updateStageSkipCost();
    updateStageInfo();

    setVisible(true);
    panel_->setScale(0);
    panel_->run(sequence(popIn(), delay(0.2f), std::move(afterPop)));
}

void KvStageOverScene::updateSeledTargets() {
    roles_->updateSeledTargets();
}

void KvStageOverScene::updateStageInfo() {
    // Stage IDs count from zero but are shown from one: stage 0 of map 3 reads "3/1". The map ID
    // is shown as it is.
    stageLabel_->setText(formatText("%d/%d", app().getCurMapID(), app().getCurStageID() + 1));
}

void KvStageOverScene::updateStageSkipCost() {
    if (stage_)
        skipPrice_->setText(formatText("%d", stage_->getSkipCost()));
}

void KvStageOverScene::hideStageOverScene() {
    // A reward callback that still arrives after this pays nothing.
    rewardCoins_ = 0;
    rewardExp_ = 0;
    if (win_)
        win_->stopParticles();
    setVisible(false);
    // Comes last, because the owner reads chosenAction() here and may remove the screen.
    if (delegate_)
        delegate_->stageoverSceneDismissed();
}

void KvStageOverScene::stopSceneActions() {
    wheel_->stopSceneActions();
    stopAllActions();
}

// A win.

void KvStageOverScene::showGameWin(float time) {
    if (!stage_) // Nothing can be won, but the player must be able to leave.
        return showGameLose();
    sound().playGameSound("se_gameover");

    const StageWin win = judgeWin(*stage_, time, app().lifeCount >= config().getLifeMaxCount());
    // Asked before recordWin, so that it depends on whether the stage was finished before this
    // race.
    trackUnfinished("game_win", *stage_);
    recordWin(*stage_, win);
    // The win is flushed before the celebration starts, so it does not depend on the animation
    // running to its end. The coins and experience are not in it yet; playResultEffect pays them
    // later.
    states().FlushGameData();
    states().updateMissionState(RaceReport::Results, app().getCurMapID(), stage_->getStageID(), win.stars(), 0);

    rewardCoins_ = win.coins;
    rewardExp_ = win.experience;
    // A lock on the next stage does not matter after a win, since moveOnTo unlocks it.
    nextAllowed_ = getNextStage(*stage_) != nullptr;
    skipAllowed_ = false;
    // The cost goes first, because initWheelItems ends in a reset that writes it on the retry
    // button.
    wheel_->setRetryCost(stage_->getLuckyWheelCost());
    wheel_->initWheelItems(stage_->getLuckyWheelProps());

    win_ = panel_->add(make<WinDisplay>(win, stage_->getBestTime()), PanelOrder::Outcome);
    appear(Outcome::Win, call([this] { playResultEffect(); }));
}

void KvStageOverScene::playResultEffect() {
    win_->play({
        .coinsShown = [this] { addRewardMoney(); },
        .experienceShown = [this] { addRewardExp(); },
        .finished = [this] { showLuckyWheel(); },
    });
}

void KvStageOverScene::addRewardMoney() {
    sound().playGameSound("se_get_coins");
    payStageCoins(rewardCoins_);
    coins_->updateCurMoney();
}

void KvStageOverScene::addRewardExp() {
    sound().playGameSound("se_get_coins");
    app().addExp(rewardExp_);
    roles_->updateExpBar();
}

void KvStageOverScene::showLuckyWheel() {
    if (app().getPseRandomProp(kAdChance, kAdChanceMemory))
        app().showInterAD();
    wheel_->showLuckyWheelScene();
}

// Each win with a stage passes through here, even when the wheel had no prize and never opened. It
// is the step that ends the celebration.
void KvStageOverScene::luckyWheelSceneDismissed() {
    roles_->updateExpBar(); // The prize may have been experience.
    config().setWinCount(config().getWinCount() + 1);
    if (!states().getisRated() && config().getWinCount() > kWinsBeforeRating) {
        // Starting over from zero means that a player who declines is asked again only after three
        // more wins.
        config().setWinCount(0);
        // The buttons stay hidden behind the question; commonDlgDismissed brings them back. The
        // guide and the talk are left out this time.
        return askForRating();
    }
    setControlEnable(true);
    showGuideAndTalk();
}

void KvStageOverScene::askForRating() {
    Node& content = dialog_->showCustomDlg(DlgBackground::Plain,
                                           {KvCustomDlgCmd::local("dialog_btn_rateus", KvCommonDlgs::kYes, {0, -70}),
                                            KvCustomDlgCmd::named("dialog_btn_close", KvCommonDlgs::kNo, {230, 140})},
                                           kAskRating);
    content.add(localSprite("dialog_rateus_title"), {0, 130});
    const std::string plea = tr("rs_rateus_alert") + tr("rs_rateus_bunus", config().getRateUsBonusNum());
    content.add(paragraph(plea, {440, 200}, HAlign::Center, VAlign::Center), {0, 30});
}

void KvStageOverScene::commonDlgDismissed() {
    // The same dialog also serves the store offer and the challenger's talk, whose dismissal must
    // not touch the buttons or pay the bonus.
    if (openStoreIfAgreed(*dialog_, this) || dialog_->curDlgTag != kAskRating)
        return;
    setControlEnable(true);
    // The bonus is given for agreeing, before the rating page opens, and setisRated keeps the
    // question from coming back.
    if (dialog_->saidYesTo(kAskRating)) {
        states().addDiamond(config().getRateUsBonusNum());
        app().trackEvent("rateus_bonus");
        states().setisRated(true);
        app().openRateUS();
    }
}

// A loss.

void KvStageOverScene::showGameLose() {
    // Also reached from showGameWin without a stage, so stage_ may be null here. An unlocked next
    // stage gives the next button, a locked one the skip button, and no next stage neither.
    const KvStageDate* next = stage_ ? getNextStage(*stage_) : nullptr;
    nextAllowed_ = next && !next->isLocked();
    skipAllowed_ = next && next->isLocked();
    panel_->add(sprite("over_txt_youlose.png"), {262, 312}, PanelOrder::Outcome);
    appear(Outcome::Loss, call([this] { setControlEnable(true); }));
    // Must follow appear(), which sets the outcome_ that picks the challenger's line. Unlike after
    // a win, it does not wait for the panel.
    showGuideAndTalk();
    if (stage_)
        trackUnfinished("game_failed", *stage_);

    config().setLoseCount(config().getLoseCount() + 1);
    // While getIsShowTeach() holds, the count goes on rising, so the first loss after that can
    // bring the offer at once.
    if (config().getLoseCount() > kLossesBeforeGiftBag && !states().getIsShowTeach()) {
        showGiftScene();
        config().setLoseCount(0);
    }
}

void KvStageOverScene::showGiftScene() {
    add(KvGiftBagScene::create(), Order::GiftBag)->showGiftBagScene(dialog_);
}

// After either.

void KvStageOverScene::showGuideAndTalk() {
    if (app().getGameMode() == GameMode::Career && isGarageLessonStage())
        config().setIsShow10Guide(true);
    if (states().getIsShowTeach())
        showGuildLayer();

    const int line = outcome_ == Outcome::Win ? kLineAfterWin : kLineAfterLoss;
    if (challengerTalks())
        dialog_->showNpcTakking(app().getCurMapID(), app().getCurStageID(), line, kTalkAtResults);
}

void KvStageOverScene::showGuildLayer() {
    // guide_ is a weak reference: a guide that still exists is shown again, and one that has gone
    // is replaced.
    if (!guide_)
        guide_ = add(KvNewGuideScene::create(GuideScreen::Results), Depth::Guide);
    guide_->showTeachGuide();
}

} // namespace cliffhop
