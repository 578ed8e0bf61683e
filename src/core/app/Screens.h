// How a lower floor opens a screen of a higher one: the game hands GameApp this table of factories.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <functional>

namespace cliffhop {

using ScreenFactory = std::function<Ref<Scene>()>;

struct Screens {
    ScreenFactory race;
    ScreenFactory mainMenu;
    ScreenFactory garage;
    ScreenFactory tournamentLobby;
    ScreenFactory multiplayerLobby;
    ScreenFactory raceMessages;
};

/// Replaces the running scene with a new one from `factory`. An empty factory changes nothing.
void openScreen(const ScreenFactory& factory);

} // namespace cliffhop
