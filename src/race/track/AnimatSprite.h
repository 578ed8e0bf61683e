// A sprite that steps through the numbered frames "<prefix><number>.png" of the loaded sheets, forward or backward.
#pragma once

#include "engine/render/Sprite.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class AnimatSprite : public Sprite {
public:
    /// Lets it step by itself, once a frame, while it is in the running scene.
    void initAnimat();
    /// Plays from `start` toward `last`, backward when that is below `first`, and then on from `first`.
    /// `delay` is seconds a frame; 0 `loops` are endless.
    void setAnimat(std::string_view prefix, int first, int last, int start, float delay, int loops);
    void update(float dt);

    virtual void setCurFrame(int number);
    void updateFrame() { setCurFrame(current_); }
    bool isStopped() const { return stopped_; }

    int getFramesCount() const { return framesCount_; }
    void setFramesCount(int count) { framesCount_ = count; }
    /// Whether frames are mirrored, from the next one shown.
    bool getIsRightDir() const { return isRightDir_; }
    void setIsRightDir(bool mirrored) { isRightDir_ = mirrored; }

protected:
    /// Another frame is shown, or the last loop has ended.
    virtual void onFrameIndexChanged(int /*previousFrame*/) {}

private:
    int following(int number) const;

    std::string prefix_;
    int framesCount_ = 0;
    int first_ = 0;
    int last_ = 0;
    int start_ = 0;
    int current_ = 0;
    int loopLimit_ = 0;
    int loopsDone_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    bool stopped_ = true;
    bool isRightDir_ = false;
};

} // namespace cliffhop
