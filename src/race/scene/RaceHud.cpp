/*
 * Builds the race's labels once and rewrites them when the scene calls the update methods. Lives,
 * stage and challenge are read from app and saved state at each call, not kept here, so a change
 * shows only after the matching update. The constructor fills in the clock and sets up the flip
 * counters; lives and the stage name stay blank until their first update.
 */
#include "race/scene/RaceHud.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/MissionRecords.h"
#include "race/scene/RaceRules.h"

#include <algorithm>

namespace cliffhop {
namespace {

// Null when no challenge is active or when its code isn't found, so callers must check.
const KvMissionInfoData* activeChallenge() {
    const KvCurMissionInfo* active = states().getActiveMission();
    return active ? app().getMissionInfoByCode(active->code) : nullptr;
}

/// The character map draws ';' as a slash.
std::string flipsText(int count, const KvMissionInfoData& challenge) {
    // Flips beyond the target aren't shown: 7 of 5 reads as 5 of 5.
    return formatText("%d;%d", std::min(count, challenge.target), challenge.target);
}

} // namespace

RaceHud::RaceHud() {
    Node& heart = *add(sprite("play_icon_lifenum.png"), {40, height() - 40});
    lives_ = heart.add(figures(kNumScore, "", {.anchor = anchor::kLeft}), {heart.width() + 5, heart.height() / 2});

    Node& clock = *add(sprite("play_gametimer.png"), {32, height() - 110});
    seconds_ =
        clock.add(figures(kNum40, "", {.anchor = anchor::kBottomLeft}), {clock.width() + 8, clock.height() / 2 - 28});
    hundredths_ = clock.add(figures(kNum40, "", {.anchor = anchor::kBottomLeft, .scale = 0.7f, .opacity = 166}));
    // Also gives the hundredths their place, which they were added without.
    updateGameTimer(0);

    frontFlips_ = addFlipCounter("play_title_frontflip.png", 10);
    backFlips_ = addFlipCounter("play_title_backflip.png", 20);
    updateflipData();

    stageName_ = add(label(""), {width() / 2, 40});
    stageName_->setVisible(app().getGameMode() == GameMode::Career);
}

// The label is a child of the title, so it hides and scales with it. Both stay hidden until
// updateflipData finds a fitting challenge.
RaceHud::FlipCounter RaceHud::addFlipCounter(std::string_view frame, float labelDrop) {
    Node* title = add(sprite(frame), {50, height() - 340});
    title->setVisible(false);
    return {title, title->add(figures(kNum20, "", {.anchor = anchor::kLeft}),
                              {title->width() - 12, title->height() - labelDrop})};
}

void RaceHud::updateLifeCountNum() {
    lives_->setText(formatText(":%d", app().lifeCount.value()));
}

void RaceHud::updateGameTimer(float seconds) {
    // Both parts are cut off, not rounded: 12.5 seconds show as 12 and :50.
    const int whole = static_cast<int>(seconds);
    seconds_->setText(std::to_string(whole));
    hundredths_->setText(formatText(":%02d", static_cast<int>((seconds - static_cast<float>(whole)) * 100)));
    // The seconds grow wider from 9 to 10, so the hundredths are placed again after the text is
    // set.
    hundredths_->setPosition(seconds_->position() + Vec2{seconds_->width() - 10, 0});
}

void RaceHud::updateStageInfo() {
    stageName_->setText(tr("rs_stage_info", app().getCurMapID(), app().getCurStageID() + 1));
}

void RaceHud::updateflipData() {
    const KvMissionInfoData* wanted = activeChallenge();
    // The challenge table counts stages from 1 and the game from 0, so a challenge for stage 10
    // matches current stage 9.
    if (!wanted || wanted->type != static_cast<int>(ChallengeType::Flips) ||
        !isCurrentStage({wanted->mapId, wanted->stageId - 1}))
        return;

    // There is an active mission here, since activeChallenge() found its record through it.
    const ChallengeState state = states().getActiveMission()->getCurState();
    const bool done = state == ChallengeState::Reached || state == ChallengeState::Collected;
    // Both labels are reset, but only the counter of the wanted kind is shown, and neither once
    // the challenge is reached or collected.
    const auto show = [&](const FlipCounter& counter, int subType) {
        counter.title->setVisible(!done && wanted->subType == subType);
        counter.label->setText(flipsText(0, *wanted));
    };
    show(frontFlips_, challenge::kFrontFlips);
    show(backFlips_, challenge::kBackFlips);
}

// Doesn't check the challenge's type or stage; whether the counter can be seen is left to
// updateflipData.
void RaceHud::showFlips(FlipType type, int count) {
    const KvMissionInfoData* wanted = activeChallenge();
    if (!wanted)
        return;
    const FlipCounter& counter = type == FlipType::Front ? frontFlips_ : backFlips_;
    counter.label->setText(flipsText(count, *wanted));
    // A second flip may come within the 0.4 seconds of the pulse; without the stop, two pulses
    // would scale the title at once.
    counter.title->stopAllActions();
    counter.title->run(sequence(scaleTo(0.2f, 0.7f), scaleTo(0.2f, 1)));
}

} // namespace cliffhop
