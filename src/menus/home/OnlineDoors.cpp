/*
 * Takes the player from a pressed button to the multiplayer lobby or the race messages. The
 * default page is set before the screen opens; it is all that tells creating a game from joining
 * one.
 */
#include "menus/home/OnlineDoors.h"

#include "core/app/GameApp.h"
#include "core/app/Sound.h"
#include "engine/actions/Actions.h"

namespace cliffhop {
namespace {

void openCreateGameScene() {
    app().setMultiGameDefPage(0);
    openScreen(app().screens().multiplayerLobby);
}

void openJoinGameScene() {
    app().setMultiGameDefPage(1);
    openScreen(app().screens().multiplayerLobby);
}

void openGameMessageScene() {
    app().setGameMsgDefPage(0);
    openScreen(app().screens().raceMessages);
}

// The screen opens as the last step of the sequence, 0.3 s after the press.
void bounceThen(Node& button, void (*open)()) {
    playButtonSound();
    button.run(sequence(bounce(), call(open)));
}

} // namespace

void menuCreateGameCallback(Node& button) {
    bounceThen(button, openCreateGameScene);
}

void menuJoinGameCallback(Node& button) {
    bounceThen(button, openJoinGameScene);
}

void menuGameMessageCallback(Node& button) {
    bounceThen(button, openGameMessageScene);
}

ActionPtr bounce() {
    return sequence(scaleTo(0.1f, 0.9f), scaleTo(0.2f, 1));
}

} // namespace cliffhop
