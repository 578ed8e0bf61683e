// The game as a whole: the one place that knows every screen.
#pragma once

#include "engine/host/Application.h"

#include <memory>

namespace cliffhop {

/// The application for Engine::launch(). The engine and the deployment settings must be there already.
std::unique_ptr<engine::Application> makeGame();

} // namespace cliffhop
