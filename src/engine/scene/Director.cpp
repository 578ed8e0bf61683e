/*
 * Maps between frame pixels and design points, and carries out the scene change that replaceScene
 * only records.
 */
#include "engine/scene/Director.h"

#include "engine/base/Service.h"

#include <algorithm>

namespace engine {

Director& director() {
    return service<Director>();
}

Rect Director::viewport() const {
    const Size design = windowSize();
    // The smaller ratio shows the whole area: 960x640 in 1920x1080 gives 1.6875, so 1620x1080 with
    // 150 pixels free on each side.
    const float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
    const Size shown{std::round(design.width * scale), std::round(design.height * scale)};
    return {std::floor((frameSize_.width - shown.width) / 2), std::floor((frameSize_.height - shown.height) / 2),
            shown.width, shown.height};
}

Vec2 Director::toDesign(Vec2 framePixel) const {
    const Rect view = viewport();
    const Size design = windowSize();
    // Frame pixels count downwards, design points upwards, hence the flip by the frame height.
    return {(framePixel.x - view.x) * design.width / view.width,
            (frameSize_.height - framePixel.y - view.y) * design.height / view.height};
}

void Director::changeScene() {
    if (!next_)
        return;
    // Emptied before any callback runs, so a scene requested during exit or enter waits for the
    // next change.
    const Ref<Scene> next = std::move(next_);
    if (running_ && running_ != next) {
        running_->exit();
        running_->stopTree();
    }
    running_ = next;
    running_->enter();
}

void Director::dropScenes() {
    for (const Ref<Scene>& scene : {running_, next_}) {
        if (scene) {
            scene->exit();
            scene->stopTree();
        }
    }
    running_ = next_ = nullptr;
}

} // namespace engine
