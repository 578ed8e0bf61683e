/*
 * Shows one of two pictures and calls back when a touch ends as a tap. The touch listener drives
 * everything: it presses on began, releases when the finger strays or the touch is cancelled, and
 * decides on ended.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {
constexpr float kTapDistance = 10;
}

Button::Button(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback) : callback_(std::move(callback)) {
    setAnchor(anchor::kCenter);
    setSize(normal->size());
    normal_ = add(normal, size().center(), -1);
    pressed_ = add(pressed, size().center(), -1);
    setPressed(false);

    listener_ = listen(TouchListener{
        .began =
            [this](const Touch&) {
                setPressed(true);
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // Nothing here presses again when the finger comes back, so a drag that once left
                // the range cannot end as a tap.
                if (distance(touch.position, touch.start) > kTapDistance)
                    setPressed(false);
            },
        .ended =
            [this](const Touch&) {
                // The visible picture is the only record of the press, so it has to be read before
                // the release hides it.
                const bool tapped = pressed_->isVisible();
                setPressed(false);
                // A button that was hidden while the finger was down does not fire.
                if (tapped && isShown())
                    callback_(*this);
            },
        .cancelled = [this](const Touch&) { setPressed(false); },
        .covers = [this](Vec2 world) { return containsWorldPoint(world); },
    });
}

void Button::setEnabled(bool enabled) {
    listener_->enabled = enabled;
}

void Button::setPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

} // namespace engine
