/*
 * Ties the screens to the application. It fills a table with each scene's creating function,
 * without calling any, and moves the table into a new GameApp. A scene that replaces one of these
 * needs a creating function that fits the same field.
 */
#include "game/Game.h"

#include "core/app/GameApp.h"
#include "menus/garage/KvRaceSelector.h"
#include "menus/home/KvMainScene.h"
#include "online/lobby/KvMultiGame.h"
#include "online/messages/KvRaceMsgScene.h"
#include "online/tournament/KvTournamentScene.h"
#include "race/scene/KvPlayScene.h"

namespace cliffhop {

std::unique_ptr<Application> makeGame() {
    Screens screens;
    screens.race = KvPlayScene::createScene;
    screens.mainMenu = KvMainScene::createScene;
    screens.garage = KvRaceSelector::createScene;
    screens.multiplayerLobby = KvMultiGame::createScene;
    screens.raceMessages = KvRaceMsgScene::createScene;
    screens.tournamentLobby = KvTournamentScene::createScene;
    return std::make_unique<GameApp>(std::move(screens));
}

} // namespace cliffhop
