// The first scene: the splash picture for a second, then the main menu.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class SplashScene : public Layer {
public:
    SplashScene();
    static Ref<Scene> scene() { return sceneWith(make<SplashScene>()); }
};

} // namespace cliffhop
