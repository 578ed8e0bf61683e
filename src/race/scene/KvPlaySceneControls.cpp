// The on-screen buttons, the keys that are tied to them, and the tilt of the device.
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "race/play/KvJoystickPad.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"
#include "race/scene/RaceRules.h"

#include <cmath>

namespace cliffhop {
namespace {

enum class PadCode { SpeedDown = 1, SpeedUp = 2, LeanBack = 3, LeanForward = 4 };

// The two places lie 160 apart, the same as kTouchWidth, so the touch areas of neighbouring
// buttons meet without overlapping.
constexpr Vec2 kLeftOfPad{-80, 0};
constexpr Vec2 kRightOfPad{80, 0};
// A thumb that misses its button by far is still on it.
constexpr int kTouchWidth = 160;
constexpr int kTiltTouchWidth = 480;
constexpr int kTouchHeight = 500;

constexpr float kDegreesPerG = 57.29578f;
/// Smaller changes are the trembling of a hand.
constexpr float kLeastTiltChange = 2;

// Makes one button from two pictures, the second being the pressed one with "_on" in its name. The
// pointer is handed back because pollControls() asks each button whether it is pressed.
KvJoystickButton* addPadButton(KvJoystickPad& pad, PadCode code, std::string_view name, Vec2 place, Key key) {
    KvJoystickButton* added =
        pad.addButton(KvJoystickButton::createButton(static_cast<int>(code), formatText("%s.png", name),
                                                     formatText("%s_on.png", name)),
                      place);
    added->setTouchSize(kTouchWidth, kTouchHeight);
    added->tieToKey(key);
    return added;
}

} // namespace

// The pads mirror each other, 180 from the left and right edges. That puts the left pair at x 100
// and 260, and the right pair at 260 and 100 from the other edge. Leaning is on the left and speed
// on the right.
void KvPlayScene::buildPads() {
    leftPad_ = controls_->add(KvJoystickPad::createJoystick(), {180, 80});
    leanBack_ = addPadButton(*leftPad_, PadCode::LeanBack, "play_btn_rollback", kLeftOfPad, Key::Left);
    leanForward_ = addPadButton(*leftPad_, PadCode::LeanForward, "play_btn_rollforward", kRightOfPad, Key::Right);

    rightPad_ = controls_->add(KvJoystickPad::createJoystick(), {width() - 180, 80});
    speedDown_ = addPadButton(*rightPad_, PadCode::SpeedDown, "play_btn_speeddown", kLeftOfPad, Key::A);
    speedUp_ = addPadButton(*rightPad_, PadCode::SpeedUp, "play_btn_speedup", kRightOfPad, Key::D);
}

void KvPlayScene::buildButtons() {
    Menu& menu = *controls_->add(make<Menu>());

    nitro_ = menu.add(button("play_btn_noboost", [this] { menuNOBoostBtnCallback(); }), {55, height() - 240});
    // Visibility doubles as the rule: the Up key is checked against it in onKeyPressingCallBack().
    nitro_->setVisible(app().getGameMode() != GameMode::Tournament);
    nitro_->tieToKey(Key::Up);
    nitroCount_ =
        nitro_->add(figures(kNum22, "", {.anchor = anchor::kTopLeft}), {nitro_->width() - 20, nitro_->height() + 2}, 1);

    record_ =
        menu.add(button("play_btn_playrec", [this] { menuPlayRecBtnCallback(); }), {width() - 160, height() - 50});
    recordLock_ = record_->add(sprite("play_btn_lockedrec.png"), record_->size().center(), 1);

    // In a menu of its own, because it also shows without the other controls.
    pauseHome_ = {width() - 50, height() - 50};
    pause_ =
        add(make<Menu>(), Z::Display)->add(button("play_btn_pause", [this] { menuPauseBtnCallback(); }), pauseHome_);
}

void KvPlayScene::showControls(bool shown) {
    controls_->setVisible(shown);
    // The pause button is not a child of controls_, so it has to be switched separately.
    pause_->setVisible(shown);
}

// Lays out the controls for the saved setting, with tilt or with lean buttons. It can be called
// again at any time: each value is set for both cases, so switching back restores the first
// layout.
void KvPlayScene::updateControlPannel() {
    tiltControl_ = states().getIsAccelerometter();
    tiltListener_->enabled = tiltControl_;

    // Without lean buttons, each thumb has one speed button and half of the screen.
    leftPad_->setJoystick(!tiltControl_);
    // The button stays a child of the right pad but moves to the left side of the screen. At a
    // width of 1280 the pad is at 1100 and the offset is 280 - 1280 = -1000, which gives x 100,
    // where the lean-back button was.
    speedDown_->setPosition(tiltControl_ ? Vec2{280 - width(), 0} : kLeftOfPad);
    for (KvJoystickButton* speed : {speedDown_, speedUp_})
        speed->setTouchSize(tiltControl_ ? kTiltTouchWidth : kTouchWidth, kTouchHeight);
    // Comes after the moves and the new touch sizes, which the pads' bounds have to take in.
    leftPad_->updateBoundry();
    rightPad_->updateBoundry();

    if (playLayer_)
        playLayer_->setTiltControl(tiltControl_);
}

// Turns held buttons into calls to the play layer, once a tick. The layer must exist and be
// running, which update() checks beforehand. With both speed buttons down, slowing wins.
void KvPlayScene::pollControls(float dt) {
    if (speedDown_->isPressed())
        onKeyPressingCallBack(Key::A, dt);
    else if (speedUp_->isPressed())
        onKeyPressingCallBack(Key::D, dt);
    else if (!std::exchange(idleSent_, true))
        playLayer_->controlIdle(dt);

    // Tilt has no released state, so the last heeded lean is sent on each tick. Lean buttons send
    // something only while held.
    if (tiltControl_)
        playLayer_->controlLeanTo(dt, tiltInput_);
    else if (leanBack_->isPressed())
        onKeyPressingCallBack(Key::Left, dt);
    else if (leanForward_->isPressed())
        onKeyPressingCallBack(Key::Right, dt);
}

void KvPlayScene::onKeyPressingCallBack(Key code, float dt) {
    if (state_ != State::Racing)
        return;
    switch (code) {
    // Leaning and nitro return early and leave idleSent_ alone. Only the speed and brake keys
    // below lead to another idle report.
    case Key::Left: return playLayer_->controlLeanBackward(dt);
    case Key::Right: return playLayer_->controlLeanFoward(dt);
    case Key::Up:
        if (nitro_->isVisible())
            playLayer_->controlNOBoost();
        return;
    case Key::A: playLayer_->controlSpeedDown(dt); break;
    case Key::D: playLayer_->controlSpeedUp(dt); break;
    case Key::S: playLayer_->controlBrake(dt); break;
    default: return;
    }
    idleSent_ = false;
}

void KvPlayScene::onTilt(float x) {
    // Readings before the start or during a pause are dropped, so the lean keeps its last value
    // until a later reading differs enough.
    if (state_ != State::Racing || (playLayer_ && playLayer_->isPaused()))
        return;
    const float angle = x * kDegreesPerG;
    // Compared with the last heeded angle, not with the last reading, so a slow drift still adds
    // up. After 10 degrees, 11.5 is ignored and 12.1 is taken.
    if (std::abs(angle - tiltAngle_) < kLeastTiltChange)
        return;
    tiltAngle_ = angle;
    tiltInput_ = leanForTilt(angle);
}

} // namespace cliffhop
