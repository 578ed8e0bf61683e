// The main menu's three ways into multiplayer. Each bounces the button that was pressed and then opens its screen,
// without the loading screen.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

void menuCreateGameCallback(Node& button);
void menuJoinGameCallback(Node& button);
void menuGameMessageCallback(Node& button);

/// How the big buttons of the menu's pages answer a press.
ActionPtr bounce();

} // namespace cliffhop
