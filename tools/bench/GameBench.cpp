/*
 * Plays the real game by script and autopilot. open() comes first, then reachMenu(); after that,
 * races are entered, ridden and left in turn. The driver runs the scripted steps, while the game's
 * own global state selects the mode, map and stage. A step that fails returns its reason, and
 * success is an empty Failure.
 */
#include "bench/GameBench.h"

#include "autopilot/Autopilot.h"
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/base/DateTime.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/MapRecords.h"
#include "drive/Ride.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"

#include <GLES2/gl2.h>

namespace cliffhop::bench {
namespace {

constexpr Size kWindow{1136, 640};
/// The autopilot decides 30 times a second.
constexpr int kFramesPerPoll = 2;

bool isRacing() {
    const KvPlayScene* race = raceOnScreen();
    return race && race->playLayer() && race->state() == KvPlayScene::State::Racing;
}

} // namespace

Failure GameBench::open() {
    if (data_.path().empty())
        return "cannot make a folder for the save";
    redirectLog([](std::string_view) {}); // The bench prints figures, not the game's log.
    if (Failure failure = window_.open(kWindow, GlWindow::Mode::Offscreen))
        return failure;
    if (Failure failure = driver_.start({{.dataFolder = data_.path(), .size = kWindow}}))
        return failure;
    if (!audio().openDevice())
        return "there is no dummy sound device";
    driver_.host().runFrame();
    drawFrame();
    return std::nullopt;
}

void GameBench::drawFrame() {
    Engine::current().draw();
    window_.present();
    // Drawing commands are only queued until now; waiting here lets a caller's clock include the
    // work of the graphics chip.
    glFinish();
}

Failure GameBench::reachMenu() {
    states().setIsShowTeach(false);
    states().setIsShowActiveDlg(false);
    states().setLast7DaysTime(DateTime().seconds());
    config().setIsShowSign(false);
    return driver_.run("until ms_top_bar 30\nwait 1");
}

Failure GameBench::enterStage(const std::string& trackFile) {
    KvStageDate* stage = app().getTagMapByID(kBenchMap)->getTagStage(kBenchStage);
    // Read once, on the first call, before the line below replaces it. Later calls without a track
    // file can thus restore the stage's own.
    static const std::string shipped = stage->getMapFile();
    stage->setMapFile(trackFile.empty() ? shipped : trackFile);
    app().setGameMode(GameMode::Career);
    app().setCurMapID(kBenchMap);
    app().setCurStageID(kBenchStage);
    KvLoadingScene::switchScene(Destination::Race);
    if (Failure failure = driver_.run("until load_tip_box\nuntil play_gametimer 30"))
        return failure;
    if (!awaitRaceStart(driver_))
        return "the race did not start";
    // The ghost is part of the load to be measured, so a race without one counts as a failure.
    if (raceOnScreen()->playLayer()->ghosts().empty())
        return "the race has no ghost";
    return std::nullopt;
}

Failure GameBench::ride(double seconds, const std::function<void(KvPlayLayer&)>& frame) {
    if (!isRacing())
        return "no race is running";
    // Keeps the layer alive through the loop, even if a frame takes the race off the screen.
    const Ref<KvPlayLayer> attempt(raceOnScreen()->playLayer());
    Autopilot pilot;
    // Nothing here moves the game on; `frame` has to do it. An attempt that ends early still
    // counts as a success, only with fewer frames.
    for (int count = 0; count < framesIn(seconds) && isRacing() && driver_.isRunning(); ++count) {
        if (count % kFramesPerPoll == 0)
            holdControls(pilot.decide(*attempt));
        frame(*attempt);
    }
    // Lets go of the controls, so that none stays held on the next screen.
    holdControls({});
    return std::nullopt;
}

Failure GameBench::backToMenu() {
    app().setGameMode(GameMode::Career);
    KvLoadingScene::switchScene(Destination::MainMenu);
    return driver_.run("until ms_top_bar 30\nwait 1");
}

} // namespace cliffhop::bench
