#include "game/Game.h"

#include "core/app/GameApp.h"
#include "engine/scene/Layer.h"

namespace cliffhop {

std::unique_ptr<Application> makeGame() {
    Screens screens;
    return std::make_unique<GameApp>(std::move(screens));
}

} // namespace cliffhop
