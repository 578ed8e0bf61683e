/*
 * Counts an action's seconds frame by frame and turns them into progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool IntervalAction::play(Playhead& playhead) {
    if (!target_) {
        target_ = &playhead.target;
        elapsed_ = 0;
        begin();
    }
    elapsed_ += playhead.timeLeft;
    if (elapsed_ < duration_ - kTimeTolerance) {
        playhead.timeLeft = 0;
        update(static_cast<float>(elapsed_ / duration_));
        return false;
    }
    // The unused time goes to the next action: one of 0.025 s ends in its second frame and leaves
    // about 0.0083 s.
    playhead.timeLeft = std::clamp(elapsed_ - duration_, 0.0, playhead.timeLeft);
    update(1);
    target_ = nullptr;
    return true;
}

} // namespace engine
