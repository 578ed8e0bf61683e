/*
 * Builds two card buttons, one for the rider and one for the motorbike, and animates the
 * experience bar on the rider's card. shownLevel_ and shownPercent_ hold what the bar was last
 * told to show, so updateExpBar() can compare them with the saved states and run on from the old
 * value. The constructor adds both pictures without a frame; updateSeledTargets() gives them one.
 * New experience has to be in the states before updateExpBar() is called, since it reads them at
 * once.
 */
#include "race/results/ResultsRoleCards.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <algorithm>
#include <cmath>

namespace cliffhop {
namespace {

constexpr Vec2 kCardToCaption{0, 70};
constexpr float kLevelScale = 0.75f;
constexpr float kPercentPerSecond = 200;

// Capped at 100, so experience beyond what the level needs doesn't overfill the bar: 150 of 600
// gives 25, 700 of 600 gives 100.
float experiencePercent() {
    const auto needed = static_cast<float>(GameApp::getLevelExp(states().getCurLevel()));
    return std::min(static_cast<float>(states().getCurExp()) / needed, 1.0f) * 100;
}

// `from` only sets the duration, which keeps the speed the same over any distance: 25 to 75 takes
// 0.25 s.
ActionPtr fill(float from, float to) {
    return progressTo(std::abs(to - from) / kPercentPerSecond, to);
}

} // namespace

ResultsRoleCards::ResultsRoleCards(std::function<void()> riderPressed, std::function<void()> motorPressed) {
    Menu& menu = *add(make<Menu>());
    riderCard_ = menu.add(button("over_rider_selector", std::move(riderPressed)), {635, 380});
    rider_ = riderCard_->add(make<Sprite>(), {100, riderCard_->height() / 2});
    add(sprite("over_txt_changerider.png"), riderCard_->position() + kCardToCaption, 1);
    buildExpBar();

    motorCard_ = menu.add(button("over_car_selector", std::move(motorPressed)), {635, 223});
    motor_ = motorCard_->add(make<Sprite>(), {110, motorCard_->height() / 2});
    add(sprite("over_txt_changemotor.png"), motorCard_->position() + kCardToCaption, 1);
}

void ResultsRoleCards::buildExpBar() {
    shownLevel_ = states().getCurLevel();
    shownPercent_ = experiencePercent();

    Sprite* groove = riderCard_->add(sprite("over_expbar_bg.png", {.anchor = anchor::kBottomLeft}), {10, 10}, 1);
    expBar_ = groove->add(bar("over_expbar_fg.png", shownPercent_));

    const Vec2 place{146, riderCard_->height() - 28};
    riderCard_->add(localSprite("over_expbar_lvstr", {.anchor = anchor::kRight}), place);
    level_ = riderCard_->add(
        figures(kNum24, formatText("%d", shownLevel_), {.anchor = anchor::kLeft, .scale = kLevelScale, .opacity = 233}),
        place + Vec2{5, 0});
}

void ResultsRoleCards::setEnabled(bool enabled) {
    riderCard_->setEnabled(enabled);
    motorCard_->setEnabled(enabled);
}

void ResultsRoleCards::updateSeledTargets() {
    const KvRiderModel* rider = app().getTagRiderModelByID(states().getCurSeledRider());
    const KvMotorModel* motor = app().getTagMotorModelByID(states().getCurSeledCar());
    // Both lookups must succeed, or both cards keep their present pictures.
    if (!rider || !motor)
        return;
    rider_->setFrame(rider->picture);
    motor_->setFrame(motor->smallPicture);
}

void ResultsRoleCards::updateExpBar() {
    const float reached = experiencePercent();
    const float last = std::exchange(shownPercent_, reached < shownPercent_ ? 0 : reached);
    const int lastLevel = std::exchange(shownLevel_, states().getCurLevel());

    // On a new level the old bar fills up first, from 80 in 0.1 s, and the level figure changes
    // only after that.
    if (shownLevel_ > lastLevel)
        expBar_->run(sequence(fill(last, 100), call([this] { playLevelUpEffect(); })));
    else
        expBar_->run(fill(last, shownPercent_));
}

void ResultsRoleCards::playLevelUpEffect() {
    level_->setText(formatText("%d", shownLevel_));
    // Ends at the scale the label was built with, so repeated level-ups don't make it grow.
    level_->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, kLevelScale)));
    expBar_->setPercent(0);
    expBar_->run(fill(0, shownPercent_));

    Sprite* banner = add(localSprite("over_expbar_lvup", {.opacity = 0}), riderCard_->position() + Vec2{30, -10}, 2);
    banner->setScale(1, 0);
    // The two runs overlap: the banner fades in over the first 0.3 s, rises for 2 s, and fades out
    // from 1.7 s to 2.7 s, when it removes itself.
    banner->run(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.2f, 1), delay(1), fadeOut(1), removeSelf()));
    banner->run(spawn(moveBy(2, {0, 40}), fadeIn(0.3f)));
    sound().playGameSound("se_levelup");
}

} // namespace cliffhop
