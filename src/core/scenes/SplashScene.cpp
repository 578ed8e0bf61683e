/*
 * Centres the splash picture and starts the one-second timer whose callback opens the main menu.
 */
#include "core/scenes/SplashScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"

namespace cliffhop {

SplashScene::SplashScene() {
    add(picture("splash.png"), size().center());
    after("leave", 1, [] { openScreen(app().screens().mainMenu); });
}

} // namespace cliffhop
