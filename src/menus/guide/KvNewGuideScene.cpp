#include "menus/guide/KvNewGuideScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/input/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kHoleRadius = 35;
constexpr int kHoleCorners = 200;
constexpr int kPressEvent = 0;
constexpr int kPlayerSpeaks = 1;
/// A rider's full picture leaves this much room over his head.
constexpr float kNameBelowPictureTop = 12;

// The first race's guide goes on across two changes of scene.
constexpr int kStepAtResults = 3;
constexpr int kStepAfterResults = 4;

/// The finger with which the guide presses a control; no real one has this number.
constexpr int kOwnFinger = 1000;

/// Seconds that a screen's controls take to slide or pop into their places.
float settlingTime(GuideScreen screen) {
    return screen == GuideScreen::Results ? 0.7f : 0.4f;
}

ActionPtr pulse(float fullScale) {
    return repeatForever(sequence(scaleBy(0.05f, 0.95f), scaleTo(0.125f, fullScale)));
}

Lesson currentLesson() {
    return static_cast<Lesson>(states().getTeachIndex());
}

KvTeachGuide* currentGuide() {
    return app().getTeachGuideInfo(states().getTeachIndex());
}

/// To the guide's next step or, once it is finished, to the next guide.
void advance(KvTeachGuide& guide) {
    if (guide.getCurState() < 1)
        return guide.setCurSchedule(guide.getCurSchedule() + 1);
    states().setTeachIndex(states().getTeachIndex() + 1);
    if (currentLesson() > Lesson::Garage)
        states().setIsShowTeach(false);
}

bool isGarageLessonDue() {
    return isGarageLessonStage() && config().getIsShow10Guide();
}

/// Teaching holds back the daily gifts, so it must not wait for a guide that will never come.
bool hasNothingToTeach() {
    return !currentGuide() || (currentLesson() == Lesson::Garage && !isGarageLessonDue() && hasOutgrownGarageLesson());
}

} // namespace

KvNewGuideScene::KvNewGuideScene(GuideScreen screen) : screen_(screen) {
    const auto hole = make<Shape>();
    hole->addCircle({}, kHoleRadius, kHoleCorners);
    hole_ = hole.get();
    add(make<ClipNode>(hole, true))->add(make<ColorLayer>(Color{0, 0, 0, 110}));

    buildTextBox();
    buildHighlight();
    dialog_ = add(KvCommonDlgs::create(this));

    touches_ = listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                onTouchBegan(touch);
                return true;
            },
        .swallows = true,
    });
    setVisible(false);

    // The results always begin the last guide, wherever leaving a race early has put it.
    if (KvTeachGuide* guide = currentGuide();
        guide && currentLesson() == Lesson::Garage && screen == GuideScreen::Results)
        guide->setCurSchedule(0);
}

void KvNewGuideScene::buildHighlight() {
    highlight_ = add(picture("guide_helo.png"), {170, height() - 50});
    highlight_->run(pulse(1.1f));
    hole_->setPosition(highlight_->position());
    hand_ = highlight_->add(picture("guide_hand.png", {.anchor = anchor::kTopLeft}), highlight_->size().center());
    hand_->run(pulse(1));
}

void KvNewGuideScene::buildTextBox() {
    textBox_ = add(picture("guide_bg.png"), size().center());
    const Size box = textBox_->size();
    line_ =
        textBox_->add(paragraph("", {560, 160}, HAlign::Left, VAlign::Top, {.anchor = anchor::kTopLeft}), {110, 218});
    speaker_ = textBox_->add(picture("tex_tip_new_girl.png"), {10, box.height / 2});
    speakerName_ = textBox_->add(labelIn("riderName.fnt", "", {.scale = 0.8f}));
    arrow_ = textBox_->add(picture("guide_tip_arrow.png"));
    skipMenu_ = textBox_->add(make<Menu>(), 1);
    skipMenu_->add(localButton("dialog_btn_SkipGuides", [this] { btnPastPressed(); }), {box.width / 2 + 170, 10});
}

const KvGuideInfo* KvNewGuideScene::getGuideInfo(int teachIndex, int stepIndex) {
    const KvTeachGuide* guide = app().getTeachGuideInfo(teachIndex);
    if (!guide)
        return nullptr;
    const auto step = std::ranges::find(guide->steps, stepIndex, &KvGuideInfo::index);
    return step == guide->steps.end() ? nullptr : &*step;
}

// Showing a step.

void KvNewGuideScene::showTeachGuide() {
    setVisible(false);
    if (hasNothingToTeach())
        states().setIsShowTeach(false);
    if (!states().getIsShowTeach())
        return removeFromParent();

    KvTeachGuide& guide = *currentGuide();
    const KvGuideInfo* step = getGuideInfo(guide.index, guide.getCurSchedule());
    if (!step)
        return finishGuide(guide);
    if (currentLesson() == Lesson::Garage && !isGarageLessonDue())
        return;

    const bool pressing = step->eventType == kPressEvent;
    const auto spot = guideSpot(currentLesson(), step->index, size());
    if (pressing && spot && spot->screen != screen_)
        return;

    setVisible(true);
    hole_->setVisible(pressing);
    highlight_->setVisible(pressing);
    arrow_->setVisible(!pressing);
    showSpeaker(*step);
    if (pressing)
        showPressingStep(spot);
    else
        showReadingStep(*step);
}

void KvNewGuideScene::finishGuide(KvTeachGuide& guide) {
    const bool leavingResults = currentLesson() == Lesson::FirstRace && guide.getCurSchedule() == kStepAfterResults;
    guide.setCurState(1);
    if (leavingResults)
        advance(guide); // The next guide waits for the main menu.
    else
        nextEventInfo();
}

void KvNewGuideScene::showSpeaker(const KvGuideInfo& step) {
    line_->setText(tr(step.description));
    speakerName_->setPosition({120, textBox_->height() - 25});
    if (const KvRiderModel* rider = app().getTagRiderModelByID(step.relatedId)) {
        speaker_->setFile(formatText("%s.png", rider->fullPicture));
        speakerName_->setText(tr(rider->name));
    }
}

void KvNewGuideScene::showReadingStep(const KvGuideInfo& step) {
    const Size box = textBox_->size();
    if (step.subType == kPlayerSpeaks) {
        speaker_->setPosition({box.width - 120, box.height / 2});
        speakerName_->setText(states().getNetPlayerName());
        // Over his head, where a long name does not run across his helmet.
        speakerName_->setPosition(speaker_->position() + Vec2{0, speaker_->height() / 2 - kNameBelowPictureTop});
        arrow_->setPosition({160, 80});
    } else {
        speaker_->setPosition({10, box.height / 2});
        placeTextBox({30, 0});
        arrow_->setPosition({750, 80});
    }
    arrow_->stopAllActions();
    arrow_->run(bobAround(arrow_->position()));
}

void KvNewGuideScene::showPressingStep(const std::optional<GuideSpot>& spot) {
    speaker_->setPosition({0, textBox_->height() / 2});
    holdTouches();
    if (!spot)
        return;

    hole_->setPosition(spot->hole);
    highlight_->setPosition(spot->hole);
    placeTextBox(spot->textBox);
    const bool fromAbove = spot->handAbove > 0;
    const Size ring = highlight_->size();
    hand_->setFile(fromAbove ? "guide_hand2.png" : "guide_hand.png");
    hand_->setPosition(fromAbove ? Vec2{ring.width / 2 - 77, ring.height + spot->handAbove} : ring.center());
}

void KvNewGuideScene::placeTextBox(Vec2 fromMiddle) {
    const Vec2 place = size().center() + fromMiddle;
    textBox_->setPosition({std::min(place.x, width() - textBox_->width() / 2), place.y});
}

// Moving on.

void KvNewGuideScene::onTouchBegan(const Touch& touch) {
    if (holding_)
        return;
    if (highlight_->isVisible() && highlight_->containsWorldPoint(touch.position))
        pressControl();
    else
        nextEventInfo();
}

// The player's own finger may be on the highlight yet beside the control, or slide off it, and the guide would go on
// with the screen left behind. So the guide presses the middle of the hole for him, in the next frame.
void KvNewGuideScene::pressControl() {
    input().postTouch(TouchPhase::Began, kOwnFinger, hole_->position());
    input().postTouch(TouchPhase::Ended, kOwnFinger, hole_->position());
    touches_->enabled = false;
    skipMenu_->setEnabled(false);
    after("pressed", 2 * static_cast<float>(kFrameInterval), [this] {
        touches_->enabled = true;
        skipMenu_->setEnabled(true);
    });

    holdTouches();
    advance(*currentGuide());
    setVisibleTeachGuide();
}

void KvNewGuideScene::nextEventInfo() {
    KvTeachGuide& guide = *currentGuide();
    const KvGuideInfo* step = getGuideInfo(guide.index, guide.getCurSchedule());
    if (guide.getCurState() < 1 && step && step->eventType == kPressEvent)
        return;
    advance(guide);
    showTeachGuide();
}

void KvNewGuideScene::setVisibleTeachGuide() {
    if (currentLesson() == Lesson::Name) {
        setVisible(false); // Until the name has been entered.
    } else if (currentLesson() == Lesson::FirstRace && currentGuide()->getCurSchedule() == kStepAtResults) {
        // The race is about to replace this screen. If it does not, for want of gas, the guide gets out of the way.
        holdTouches([this] { showTeachGuide(); });
    } else {
        showTeachGuide();
    }
}

void KvNewGuideScene::holdTouches(std::function<void()> then) {
    holding_ = true;
    after("settled", settlingTime(screen_), [this, then = std::move(then)] {
        holding_ = false;
        if (then)
            then();
    });
}

// Skipping.

void KvNewGuideScene::btnPastPressed() {
    playButtonSound();
    dialog_->showAskInfo(tr("tg_quit_info"), Ask::SkipGuide);
}

void KvNewGuideScene::commonDlgDismissed() {
    if (!dialog_->saidYesTo(Ask::SkipGuide))
        return;
    states().setIsShowTeach(false);
    setVisible(false);
}

} // namespace cliffhop
