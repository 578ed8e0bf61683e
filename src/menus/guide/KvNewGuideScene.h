// The new player's guide: a line from a speaker and, over a dimmed screen, a hole on the one control that may be
// pressed. Which guide is current is saved; the step within it lives in the guide's record, for this run only.
//
// It removes itself once teaching is over, so its owner holds it weakly.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/Widgets.h"
#include "menus/guide/GuideSpots.h"

namespace cliffhop {

struct KvGuideInfo;
struct KvTeachGuide;

class KvNewGuideScene : public Layer, private KvCommonDlgsDelegate {
public:
    explicit KvNewGuideScene(GuideScreen screen);
    static Ref<KvNewGuideScene> create(GuideScreen screen) { return make<KvNewGuideScene>(screen); }

    /// Shows the current step, or hides while that step belongs to another screen.
    void showTeachGuide();

    /// Null when there is no such step.
    static const KvGuideInfo* getGuideInfo(int teachIndex, int stepIndex);

private:
    void buildHighlight();
    void buildTextBox();

    void finishGuide(KvTeachGuide& guide);
    void showSpeaker(const KvGuideInfo& step);
    void showReadingStep(const KvGuideInfo& step);
    void showPressingStep(const std::optional<GuideSpot>& spot);
    void placeTextBox(Vec2 fromMiddle);

    void onTouchBegan(const Touch& touch);
    void pressControl();
    void nextEventInfo();
    void setVisibleTeachGuide();
    void holdTouches(std::function<void()> then = {});

    void btnPastPressed();
    void commonDlgDismissed() override;

    GuideScreen screen_;
    bool holding_ = false;

    TouchListener* touches_ = nullptr;
    Node* hole_ = nullptr;
    Sprite* highlight_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* textBox_ = nullptr;
    BitmapLabel* line_ = nullptr;
    Sprite* speaker_ = nullptr;
    BitmapLabel* speakerName_ = nullptr;
    Sprite* arrow_ = nullptr;
    Menu* skipMenu_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
};

} // namespace cliffhop
