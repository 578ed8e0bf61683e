// A button of a KvJoystickPad. It calls nobody: whoever wants to know asks whether it is pressed.
#pragma once

#include "engine/render/Sprite.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class KvJoystickButton : public Sprite {
public:
    /// Only a button whose code is 1 or more can be pressed.
    static Ref<KvJoystickButton> createButton(int code, std::string_view normalFrame, std::string_view pressedFrame);

    int getCmdCode() const { return cmdCode_; }
    void setCmdCode(int code) { cmdCode_ = code; }
    Vec2 getCenterOffset() const { return centerOffset_; }
    void setCenterOffset(Vec2 offset) { centerOffset_ = offset; }

    bool isPressed() const { return pressed_; }
    void setBtnClicked(bool pressed);

    /// The area around its position that reacts to a finger; at first the size of its picture.
    void setTouchSize(int width, int height);
    /// That area, in the pad's space.
    Rect getActiveRcet() const;
    bool isOnTouch(Vec2 padPoint) const { return isVisible() && getActiveRcet().contains(padPoint); }

private:
    void initButton(int code, std::string_view normalFrame, std::string_view pressedFrame);

    Ref<SpriteFrame> normalFrame_;
    Ref<SpriteFrame> pressedFrame_;
    Vec2 centerOffset_;
    int cmdCode_ = 0;
    int touchWidth_ = 0;
    int touchHeight_ = 0;
    bool pressed_ = false;
};

} // namespace cliffhop
