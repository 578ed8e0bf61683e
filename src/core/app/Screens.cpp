/*
 * Runs the factory and replaces the running scene only when a scene comes back.
 */
#include "core/app/Screens.h"

#include "engine/scene/Director.h"

namespace cliffhop {

void openScreen(const ScreenFactory& factory) {
    if (Ref<Scene> scene = factory ? factory() : nullptr)
        director().replaceScene(std::move(scene));
}

} // namespace cliffhop
