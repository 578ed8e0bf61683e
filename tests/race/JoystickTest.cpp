/*
 * Touches are posted to the input at chosen x positions, and one frame later the pad's two buttons
 * tell whether they are pressed. The press moves with the fingers, so the steps of a test build on
 * one another and their order matters. The last test checks a touch rectangle without any touch.
 */
#include "engine/input/Input.h"
#include "race/play/KvJoystickPad.h"
#include "support/CoreTest.h"

namespace cliffhop {
namespace {

using enum TouchPhase;

/// A pad whose left button covers x 100 to 200 of the window, and its right one 200 to 300.
class Joystick : public support::CoreTest {
protected:
    Joystick() {
        frames().addSheet("TrackParts.plist");
        pad_ = scene().add(KvJoystickPad::createJoystick(), Vec2{200, 100});
        left_ = addButton(1, -50);
        right_ = addButton(2, 50);
    }

    KvJoystickButton* addButton(int code, float x) {
        auto* button =
            pad_->addButton(KvJoystickButton::createButton(code, "play_explode_0.png", "play_explode_1.png"), {x, 0});
        button->setTouchSize(100, 100);
        return button;
    }

    /// The buttons that are pressed afterwards.
    std::string touch(TouchPhase phase, int finger, float x) {
        input().postTouch(phase, finger, {x, 100});
        runFrames(1);
        return std::string(left_->isPressed() ? "L" : "") + (right_->isPressed() ? "R" : "");
    }

    KvJoystickPad* pad_;
    KvJoystickButton* left_;
    KvJoystickButton* right_;
};

// The finger lands at 50, left of both buttons, and presses nothing until it slides onto one. At
// 500 it is past the right button's edge at 300, yet holds it until it lifts.
TEST_F(Joystick, AFingerSlidesBetweenButtonsAndHoldsTheLastWhenItStrays) {
    EXPECT_EQ(touch(Began, 0, 50), "");
    EXPECT_EQ(touch(Moved, 0, 150), "L");
    EXPECT_EQ(left_->caption(), "play_explode_1.png");
    EXPECT_EQ(touch(Moved, 0, 250), "R");
    EXPECT_EQ(left_->caption(), "play_explode_0.png");
    EXPECT_EQ(touch(Moved, 0, 500), "R");
    EXPECT_EQ(touch(Ended, 0, 500), "");
}

TEST_F(Joystick, FollowsTheFingerThatMovedLast) {
    EXPECT_EQ(touch(Began, 0, 150), "L");
    EXPECT_EQ(touch(Began, 1, 250), "R");
    // Lifting finger 0 releases nothing, as finger 1 has taken over the press.
    EXPECT_EQ(touch(Ended, 0, 150), "R");
    EXPECT_EQ(touch(Ended, 1, 250), "");
}

TEST_F(Joystick, AHiddenButtonAndAPadThatIsOffDoNotReact) {
    left_->setVisible(false);
    EXPECT_EQ(touch(Began, 0, 150), "");
    EXPECT_EQ(touch(Moved, 0, 250), "R");
    pad_->setJoystick(false);
    EXPECT_EQ(touch(Moved, 0, 260), "");
}

TEST_F(Joystick, AnOddTouchSizeIsHalvedDownward) {
    left_->setPosition({100, 100});
    left_->setTouchSize(45, 45);
    // Half of 45 counts as 22, so the corner is 100 - 22 = 78. The pad's own place is not added.
    EXPECT_EQ(left_->getActiveRcet(), (Rect{78, 78, 45, 45}));
}

} // namespace
} // namespace cliffhop
