// Holds the running scene and fits the design area into the frame.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Director {
public:
    /// `scene` takes over at the end of this frame. Of several calls in one frame the last holds.
    void replaceScene(Ref<Scene> scene) { next_ = std::move(scene); }
    Scene* runningScene() const { return running_.get(); }
    /// A scene has been asked for and takes over at the end of this frame: the running one is on its way out.
    bool isChangingScene() const { return next_ != nullptr; }

    /// While paused no timer or action runs; touches, HTTP replies, scene changes and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// While the animation is stopped a frame does nothing at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to end the program.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The host's surface, in real pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }

    /// The design area, which is shown whole, as large as fits, with black bars beside it.
    Size windowSize() const { return designSize_.width > 0 ? designSize_ : frameSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// Where the design area lies in the frame, in real pixels.
    Rect viewport() const;
    /// The design point under a frame pixel that is counted from the upper-left corner, as windows do.
    Vec2 toDesign(Vec2 framePixel) const;

private:
    friend class Engine;
    void changeScene();
    void dropScenes();

    Ref<Scene> running_;
    Ref<Scene> next_;
    Size frameSize_;
    Size designSize_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

} // namespace engine
