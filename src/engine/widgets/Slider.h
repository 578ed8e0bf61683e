// A thumb that is dragged along a track, in whole per cent. As large as the track and anchored at its centre.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"

namespace engine {

class Slider : public Node {
public:
    /// `changed` hears of what the player does, not of setPercent(), which it may call to snap the thumb.
    Slider(Ref<SpriteFrame> track, Ref<SpriteFrame> bar, Ref<SpriteFrame> thumb,
           std::function<void(int percent)> changed);

    int percent() const { return percent_; }
    void setPercent(int percent);

private:
    void dragTo(Vec2 world);

    std::function<void(int)> changed_;
    ProgressBar* bar_;
    Sprite* thumb_;
    int percent_ = 0;
};

} // namespace engine
