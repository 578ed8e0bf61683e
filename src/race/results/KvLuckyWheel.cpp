/*
 * Runs a prize wheel from its first spin to its dismissal. The start button draws the prize and
 * creates spin_, update() steps the wheel until the spin is over, and a second later the reward
 * box opens and grants the prize. From the box the player either pays for another spin, which
 * shrinks the box and starts again, or closes the wheel, which tells the delegate. initWheelItems
 * must come before showLuckyWheelScene, which dismisses a wheel without prizes.
 */
#include "race/results/KvLuckyWheel.h"

#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/base/MyMath.h"
#include "core/save/GameStates.h"
#include "engine/scene/Director.h"
#include "menus/store/OpenStore.h"
#include "race/results/Sparkles.h"
#include "race/results/StageRules.h"
#include "race/results/WheelLights.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kSlotRadius = 138;
constexpr int kDialogDepth = 102;

/// The prize's icon with its count; empty when the slot has no prize that the item table knows.
Ref<Node> prizePicture(const KvLuckyWheelProp& slot) {
    const Ref<Sprite> icon = slot.hasPrize() ? itemIcon(slot.code) : nullptr;
    if (!icon)
        return make<Node>();
    icon->add(figures(kNum24Wide, formatText("%d", slot.count), {.anchor = anchor::kRight, .color = {233, 233, 255}}),
              {icon->width(), 14});
    return icon;
}

} // namespace

KvLuckyWheel::KvLuckyWheel() {
    Node& group = *setPanel(make<Node>(), size().center());
    wheel_ = group.add(sprite("lw_turn_wheel.png"));
    lights_ = wheel_->add(make<WheelLights>(), wheel_->size().center());
    group.add(sprite("lw_indicator.png"), {0, 18}, 1);
    group.add(sprite("lw_title.png"), {0, -272}, 1);
    start_ = group.add(make<Menu>(), 5)->add(localButton("lw_btn_start", [this] { menuStartCallback(); }));
    buildRewardBox(group);
    dialog_ = add(KvCommonDlgs::create(this), kDialogDepth);

    every("update", static_cast<float>(kFrameInterval), [this](float seconds) { update(seconds); });
    // Held until showLuckyWheelScene resumes it; hideLuckyWheelScene pauses it again.
    pause();
}

void KvLuckyWheel::buildRewardBox(Node& group) {
    rewardBox_ = group.add(sprite("lw_alert_bg.png"), {0, 20}, 10);
    rewardBox_->setVisible(false);
    const Vec2 middle = rewardBox_->size().center();
    rewardBox_->add(sprite("lw_title_getitem.png"), middle + Vec2{0, 100});
    reward_ = rewardBox_->add(make<Node>(), middle + Vec2{0, 10});
    rewardMenu_ = rewardBox_->add(make<Menu>(), middle + Vec2{0, -70});

    retry_ = rewardMenu_->add(button("dialog_btn_blank2", [this] { menuRetryCallback(); }));
    const Vec2 face = retry_->size().center();
    retry_->add(currencyIcon(Currency::Jewels), face + Vec2{-48, 4});
    retryPrice_ = retry_->add(figures(kNum24, "", {.anchor = anchor::kLeft}), face + Vec2{-22, 0});
    retry_->add(sprite("lw_btntxt_tryagain.png"), face + Vec2{34, 0});

    close_ = rewardMenu_->add(button("dialog_btn_blank", [this] { menuCloseCallback(); }));
    close_->add(sprite("lw_btntxt_close.png"), close_->size().center());
}

void KvLuckyWheel::initWheelItems(std::string_view prizes) {
    for (Node* node : std::exchange(slotNodes_, {}))
        node->removeFromParent();
    // slotNodes_ runs parallel to slots_, and chosen_ indexes both, so the two are always rebuilt
    // together.
    slots_ = parseWheelPrizes(prizes);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slotNodes_.push_back(addSlot(i));

    retryPending_ = false;
    retries_ = 0;
    rewardBox_->setVisible(false);
    resetLuckyWheel();
}

Node* KvLuckyWheel::addSlot(std::size_t index) {
    const KvLuckyWheelProp& slot = slots_[index];
    Ref<Node> node = prizePicture(slot);
    // A slot at angle 90 keeps its picture unrotated and one at angle 0 gets a rotation of 90, so
    // a picture follows its place on the rim. The plate below is not rotated.
    node->setRotation(90 - slot.angle);
    if (index > 0) { // The rare prize stands on the wheel's own medallion.
        const auto plate = sprite(index % 2 == 1 ? "lw_turn_wheel_slot_2.png" : "lw_turn_wheel_slot_1.png");
        plate->add(node, plate->size().center());
        node = plate;
    }
    return wheel_->add(node, wheel_->size().center() + MyMath::getVectorBySpeedAndAngle(kSlotRadius, slot.angle), 1);
}

// Emptying spin_ is what lets startTurnWheel run again. The wheel keeps its rotation, and the next
// spin starts from there.
void KvLuckyWheel::resetLuckyWheel() {
    spin_.reset();
    start_->setEnabled(true);
    updateRetryCost();
    lights_->chase();
    for (Node* node : slotNodes_) {
        node->stopAllActions();
        node->setScale(1);
    }
}

void KvLuckyWheel::showLuckyWheelScene() {
    if (std::ranges::none_of(slots_, &KvLuckyWheelProp::hasPrize))
        return hideLuckyWheelScene();
    resume();
    panel().setScale(0.3f);
    panel().setOpacity(0);
    open(spawn(popIn(), fadeIn(0.3f)));
}

void KvLuckyWheel::hideLuckyWheelScene() {
    pause();
    closeAtOnce();
    if (delegate_)
        delegate_->luckyWheelSceneDismissed();
}

// This also cuts off the one-second wait in onTurnOver, and a prize whose box has not yet appeared
// is then not granted.
void KvLuckyWheel::stopSceneActions() {
    stopAllTimers();
    stopAllActions();
}

// The spin.

void KvLuckyWheel::menuStartCallback() {
    playButtonSound();
    startTurnWheel();
}

void KvLuckyWheel::startTurnWheel() {
    if (spin_)
        return;
    start_->setEnabled(false);
    // The prize is settled before the wheel moves; the spin only leads to it. Slot 0 stands in
    // when nothing is drawn, and it exists because an empty wheel is dismissed before it can be
    // started.
    chosen_ = drawSlot(slots_).value_or(0);
    spin_.emplace(wheel_->rotation(), drawLight(slots_[chosen_]));
    lights_->blink();
}

void KvLuckyWheel::update(float seconds) {
    // A finished spin stays in spin_ until the reset, so the isOver() test is what keeps
    // onTurnOver to one call a spin. A tick is one step, whatever time has passed.
    if (spin_ && !spin_->isOver()) {
        spin_->step();
        wheel_->setRotation(spin_->rotation());
        if (spin_->isOver())
            onTurnOver();
    }
    lights_->update(seconds, spin_ ? spin_->pace() : 0);
}

void KvLuckyWheel::onTurnOver() {
    lights_->blinkSlot(slots_[chosen_]);
    // Swells and shrinks once a second until resetLuckyWheel stops it and restores the scale.
    slotNodes_[chosen_]->run(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
    panel().add(starBurst(), {0, kSlotRadius}, 2);
    updateRewardListView();
    run(sequence(delay(1), call([this] { showRewardListView(); })));
}

// The reward box.

void KvLuckyWheel::updateRewardListView() {
    const KvLuckyWheelProp& prize = slots_[chosen_];
    reward_->removeAllChildren();
    if (const KvMotorPartInfoData* item = app().getMotoPartInfoDataByCode(prize.code)) {
        const auto text =
            label(formatText("%s x %d", tr(item->name), prize.count), {.anchor = anchor::kLeft, .maxWidth = 340});
        // Centres icon and text as one row, with 100 kept for the icon. A text 200 wide gives left
        // = -150: the icon is centred at -100 and the text runs from -50 to 150.
        const float left = -(text->boundingBox().size().width + 100) / 2;
        reward_->add(picture(item->icon), {left + 50, 0});
        reward_->add(text, {left + 100, 0});
    }
    updateRewardBoxBtnPos();
    updateRetryCost();
}

void KvLuckyWheel::updateRewardBoxBtnPos() {
    // One paid retry for each prize list: after it the button is gone and the close button moves
    // to the middle.
    const bool mayRetry = retries_ == 0;
    retry_->setVisible(mayRetry);
    retry_->setPosition({110, 0});
    close_->setPosition({mayRetry ? -110.0f : 0.0f, 0});
}

void KvLuckyWheel::updateRetryCost() {
    retryPrice_->setText(formatText("%d", retryCost_));
}

void KvLuckyWheel::showRewardListView() {
    // Undoes the disabling in closeRewardListView, without which the box would be dead after a
    // retry.
    rewardMenu_->setEnabled(true);
    rewardBox_->setVisible(true);
    rewardBox_->setScale(0);
    rewardBox_->setOpacity(0);
    rewardBox_->run(spawn(scaleTo(0.4f, 1), fadeIn(0.3f)));
    states().addItemTolist(slots_[chosen_].code, slots_[chosen_].count);
}

void KvLuckyWheel::menuRetryCallback() {
    playButtonSound();
    if (states().getDiamond() < retryCost_)
        return askToOpenStore(*dialog_, Currency::Jewels);

    spendJewels(retryCost_, Spending::Other, "lucky_wheel", currentStageCode());
    // Both are set before the box closes: retryPending_ makes closeRewardListView spin again
    // instead of dismissing the wheel, and retries_ hides the button in the next box.
    ++retries_;
    retryPending_ = true;
    closeRewardListView();
}

void KvLuckyWheel::btnClosePress() {
    // Ignored while the wheel turns. The test of spin_ also covers a paid retry: the reset has
    // emptied it while the box is still visible and shrinking, and closing then would clear
    // retryPending_ and lose the spin.
    if (isOpen() && spin_ && rewardBox_->isVisible())
        menuCloseCallback();
}

void KvLuckyWheel::menuCloseCallback() {
    playButtonSound();
    retryPending_ = false;
    closeRewardListView();
}

void KvLuckyWheel::closeRewardListView() {
    if (!retryPending_)
        return hideLuckyWheelScene();

    // A second tap on the shrinking box must neither charge again nor throw the paid spin away.
    rewardMenu_->setEnabled(false);
    // The box may still be growing when it is tapped, and the two scalings would work against each
    // other.
    rewardBox_->stopAllActions();
    rewardBox_->run(sequence(spawn(scaleTo(0.3f, 0), fadeOut(0.3f)), call([this] { hideRewardBox(); })));
    resetLuckyWheel();
}

void KvLuckyWheel::hideRewardBox() {
    rewardBox_->setVisible(false);
    // The start button is already enabled during the shrinking. If it was tapped then, spin_ is
    // set and this second start does nothing, so one payment gives one spin.
    if (retryPending_)
        menuStartCallback();
}

void KvLuckyWheel::commonDlgDismissed() {
    // When the store is declined, retryPending_ is still false because nothing was charged, so
    // this dismisses the wheel. Otherwise the box stays, and the retry can be tapped again.
    if (!openStoreIfAgreed(*dialog_))
        closeRewardListView();
}

} // namespace cliffhop
