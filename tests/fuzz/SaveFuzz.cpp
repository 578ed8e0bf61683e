// The game starts on whatever it finds as its save, and can save again. The first byte chooses whether the rest is
// the archive itself or the document inside a sound one.
#include "FuzzEngine.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/save/zipUtility.h"
#include "engine/files/Files.h"
#include "kit/base/Deployment.h"

#include <cstdio>
#include <cstdlib>

using namespace cliffhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    fuzz::Game& game = fuzz::shared<fuzz::Game>();
    app().setIsSystemDown(true);
    game.restartEngine();

    const std::string save = game.folder_.path("mdt.xml");
    removeFile(game.folder_.path("mdt_bak.xml"));
    const std::string_view rest = fuzz::textOf(data + 1, size - 1);
    if (data[0] % 2 == 0)
        game.folder_.write("mdt.xml", rest);
    else if (!packZip(save, rest, deployment().appId))
        std::abort();

    game.startGame();
    game.runFrames(2);
    if (!states().FlushGameData()) {
        std::fputs("the game could not save after starting on this save\n", stderr);
        std::abort();
    }
    return 0;
}
