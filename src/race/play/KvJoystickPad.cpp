/*
 * Turns touches into the pressed flags of a group of buttons. Began and moved touches both go
 * through follow(), which first tests the boundary around all the buttons and then each button's
 * own area. The pad remembers the last finger it followed, and only that finger's lift releases
 * the buttons.
 */
#include "race/play/KvJoystickPad.h"

#include <algorithm>

namespace cliffhop {

Ref<KvJoystickPad> KvJoystickPad::createJoystick() {
    auto pad = make<KvJoystickPad>();
    pad->initJoystick();
    return pad;
}

void KvJoystickPad::initJoystick() {
    listener_ = listen(MultiTouchListener{
        .began = [this](std::span<const Touch> touches) { follow(touches); },
        .moved = [this](std::span<const Touch> touches) { follow(touches); },
        .ended = [this](std::span<const Touch> touches) { letGo(touches); },
    });
}

KvJoystickButton* KvJoystickPad::addButton(const Ref<KvJoystickButton>& button, Vec2 position) {
    buttons_.push_back(button);
    add(button, position);
    // Comes after add(), because the boundary is measured from the button's position in the pad.
    updateBoundry();
    return button.get();
}

void KvJoystickPad::setJoystick(bool on) {
    setVisible(on);
    listener_->enabled = on;
    // Without this, a button held while the pad goes off would stay pressed, as its lift is no
    // longer heard.
    resetAllButton();
}

void KvJoystickPad::resetAllButton() {
    for (const auto& button : buttons_)
        button->setBtnClicked(false);
}

void KvJoystickPad::updateBoundry() {
    if (buttons_.empty())
        return;
    Vec2 low = buttons_.front()->position();
    Vec2 high = low;
    for (const auto& button : buttons_) {
        const Rect area = button->getActiveRcet();
        // Edges lose their fractions: an area from 10.5 to 85.5 counts as 10 to 85.
        low = {std::min(low.x, std::trunc(area.x)), std::min(low.y, std::trunc(area.y))};
        high = {std::max(high.x, std::trunc(area.right())), std::max(high.y, std::trunc(area.top()))};
    }
    boundary_ = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void KvJoystickPad::follow(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const Vec2 point = toLocal(touch.position);
        if (!boundary_.contains(point))
            continue;
        trackedTouch_ = touch.id;
        // Every button is written, not just the one hit, so sliding to a neighbour releases the
        // previous one.
        for (const auto& button : buttons_)
            button->setBtnClicked(button->tag() >= 1 && button->isOnTouch(point));
    }
}

void KvJoystickPad::letGo(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (trackedTouch_ == touch.id) {
            trackedTouch_.reset();
            resetAllButton();
        }
    }
}

} // namespace cliffhop
