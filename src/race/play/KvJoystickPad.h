// A group of on-screen buttons under one thumb, which can slide from one button to the next.
#pragma once

#include "race/play/KvJoystickButton.h"

#include <optional>
#include <span>
#include <vector>

namespace cliffhop {

class KvJoystickPad : public Node {
public:
    static Ref<KvJoystickPad> createJoystick();

    KvJoystickButton* addButton(const Ref<KvJoystickButton>& button, Vec2 position);
    /// A pad that is off is hidden and ignores touches. Either way its buttons are released.
    void setJoystick(bool on);
    void resetAllButton();

    /// Call it after moving a button.
    void updateBoundry();
    void updateTouchArea() { updateBoundry(); }

private:
    void initJoystick();
    void follow(std::span<const Touch> touches);
    void letGo(std::span<const Touch> touches);

    std::vector<Ref<KvJoystickButton>> buttons_;
    Rect boundary_;
    MultiTouchListener* listener_ = nullptr;
    std::optional<int> trackedTouch_;
};

} // namespace cliffhop
