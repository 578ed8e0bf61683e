/*
 * Shows one of two pictures according to its pressed flag and reports its touch area to the pad
 * that holds it, which does the hit testing and sets the flag.
 */
#include "race/play/KvJoystickButton.h"

#include "race/play/KvJoystickPad.h"

namespace cliffhop {

Ref<KvJoystickButton> KvJoystickButton::createButton(int code, std::string_view normalFrame,
                                                     std::string_view pressedFrame) {
    auto button = make<KvJoystickButton>();
    button->initButton(code, normalFrame, pressedFrame);
    return button;
}

void KvJoystickButton::initButton(int code, std::string_view normalFrame, std::string_view pressedFrame) {
    normalFrame_ = frames().get(normalFrame);
    pressedFrame_ = frames().get(pressedFrame);
    setFrame(normalFrame_);
    setCmdCode(code);
    // The pad reads the tag, not the command code, to decide whether the button can be pressed, so
    // a later setCmdCode() alone does not change that.
    setTag(code);
    setTouchSize(static_cast<int>(width()), static_cast<int>(height()));
}

void KvJoystickButton::setBtnClicked(bool pressed) {
    pressed_ = pressed;
    setFrame(pressed ? pressedFrame_ : normalFrame_);
}

void KvJoystickButton::setTouchSize(int width, int height) {
    touchWidth_ = width;
    touchHeight_ = height;
    if (auto* pad = dynamic_cast<KvJoystickPad*>(parent()))
        pad->updateTouchArea();
}

Rect KvJoystickButton::getActiveRcet() const {
    // Halves are whole pixels: a width of 75 reaches 37 to the left and 38 to the right.
    const int left = touchWidth_ / 2;
    const int below = touchHeight_ / 2;
    return {x() - static_cast<float>(left), y() - static_cast<float>(below), static_cast<float>(touchWidth_),
            static_cast<float>(touchHeight_)};
}

} // namespace cliffhop
