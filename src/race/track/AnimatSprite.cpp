/*
 * Steps a sprite through numbered frames, forwards or backwards. initAnimat starts the timer and
 * setAnimat describes the run; both are needed before anything moves. Each update shows at most
 * one new frame.
 */
#include "race/track/AnimatSprite.h"

#include "core/base/Format.h"

#include <algorithm>

namespace cliffhop {

void AnimatSprite::initAnimat() {
    every("animate", kFrameInterval, [this](float dt) { update(dt); });
}

void AnimatSprite::setAnimat(std::string_view prefix, int first, int last, int start, float delay, int loops) {
    prefix_ = prefix;
    first_ = first;
    last_ = last;
    framesCount_ = last - first + 1;
    // `last` may be below `first` for a backward run, and std::clamp needs its bounds in order.
    start_ = std::clamp(start, std::min(first, last), std::max(first, last));
    delay_ = delay;
    elapsed_ = 0;
    loopLimit_ = loops;
    loopsDone_ = 0;
    stopped_ = false;
    setCurFrame(start_);
}

void AnimatSprite::update(float dt) {
    elapsed_ += dt;
    if (stopped_ || elapsed_ < delay_)
        return;

    const int previous = current_;
    const int next = following(previous);
    // A loop is complete when the next frame would be the start again. Frames 1 to 3 with one loop
    // show 1, 2, 3 and stay on 3; a limit of 0 never stops.
    stopped_ = next == start_ && loopLimit_ > 0 && ++loopsDone_ >= loopLimit_;
    elapsed_ = 0;
    setCurFrame(stopped_ ? previous : next);
    // Also called on stopping, when the frame doesn't change, so that an override learns of the
    // end.
    if (current_ != previous || stopped_)
        onFrameIndexChanged(previous);
}

void AnimatSprite::setCurFrame(int number) {
    current_ = number;
    setFrame(formatText("%s%d.png", prefix_, number));
    setFlippedX(isRightDir_);
}

// Past the last frame it wraps to the first: from 5 down to 1, then 5 again.
int AnimatSprite::following(int number) const {
    if (last_ < first_)
        return number > last_ ? number - 1 : first_;
    return number < last_ ? number + 1 : first_;
}

} // namespace cliffhop
