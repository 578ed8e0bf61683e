/*
 * Runs a race by stepping the engine one frame at a time. Opening it replaces the director's
 * scene, writes the setup into the app's shared state and builds the play layer, which calls back
 * through its delegate when it is ready and when its count starts. From opening on, a timer asks
 * the rider for his buttons while the race is running, and turns them into calls on the layer. The
 * layer and the scene exist only after open(), which start() calls if need be.
 */
#include "autopilot/BareRace.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace cliffhop {
namespace {

constexpr float kCountDownSeconds = 3.1f;
constexpr int kLongestWaitForStart = 10 * kFramesPerSecond;
constexpr int kLayerDepth = 2;

} // namespace

BareRace::~BareRace() {
    if (!scene_)
        return;
    // The timer and the count-down action both capture `this`, so they must end before it does.
    // Clearing the delegate keeps the layer from calling back into a race that is gone.
    scene_->stopAllTimers();
    scene_->stopAllActions();
    layer_->setDelegate(nullptr);
    layer_->removeFromParent();
}

void BareRace::open() {
    scene_ = make<Scene>();
    director().replaceScene(scene_);
    director().resume();
    runFrame();
    scene_->every("poll", kPollInterval, [this](float dt) { poll(dt); });

    frames().addSheet("UIPlayScene.plist");
    app().setGameMode(setup_.mode);
    app().setCurMapID(setup_.mapId);
    app().setCurStageID(setup_.stageId);
    app().lifeCount = config().getLifeMaxCount();
    chooseBikeAndRider();

    KvStageDate* stage = app().currentStage();
    // The stage belongs to the app, so another track is lent to it only while the layer is built,
    // and its own is put back at the end.
    const std::string ownTrack = stage ? stage->getMapFile() : "";
    if (stage && !setup_.trackFile.empty())
        stage->setMapFile(setup_.trackFile);
    layer_ = make<KvPlayLayer>();
    // The delegate and the watching flag come before init(), so that they already hold if it calls
    // back.
    layer_->setDelegate(this);
    layer_->setWatching(setup_.watching);
    layer_->init();
    scene_->add(layer_, kLayerDepth);
    if (stage)
        stage->setMapFile(ownTrack);
}

void BareRace::chooseBikeAndRider() const {
    states().setCurSeledCar(setup_.motorId);
    states().setCurSeledRider(setup_.riderId);
    KvMotorModel* motor = app().getTagMotorModelByID(setup_.motorId);
    if (!motor)
        return;
    // The model comes from the app and may hold values from an earlier race, so it goes back to
    // its base before the upgrades are applied.
    motor->setCurMaxSpeed(motor->base.speed);
    motor->setCurAccSpeed(motor->base.acceleration);
    motor->setCurTechnic(motor->base.technic);
    motor->setCurGrip(motor->base.grip);
    for (const KvMotorUpgradeType& part : motor->upgradeTypes)
        motor->setMotorVal(part.typeIndex, setup_.upgradeLevel, UpgradeLevels::UpToThat);
}

void BareRace::start() {
    if (!layer_)
        open();
    // Gives up after ten seconds' worth of frames, so a layer that never gets ready cannot hang
    // the caller. The state is then still Built.
    for (int frame = 0; frame < kLongestWaitForStart && layer_->state() == KvPlayLayer::State::Built; ++frame)
        runFrame();
}

void BareRace::runFrame() {
    Engine::current().step();
}

void BareRace::onGameReady() {
    if (layer_->isWatching())
        layer_->startReplay();
    else
        layer_->setMotorCar();
}

void BareRace::onStartCount() {
    // The wait is an action of the scene, so it passes only while frames are run.
    scene_->run(sequence(delay(kCountDownSeconds), call([this] { layer_->gameStart(); })));
}

void BareRace::poll(float dt) {
    if (layer_->isPaused())
        return;
    const Controls held = rider && layer_->state() == KvPlayLayer::State::Racing ? rider(*layer_) : Controls{};

    if (held.speed == SpeedButton::Up)
        layer_->controlSpeedUp(dt);
    else if (held.speed == SpeedButton::Down)
        layer_->controlSpeedDown(dt);
    else if (!idleSent_)
        layer_->controlIdle(dt);
    // Idle is sent once for each release: Up, None, None gives one speed-up, one idle and then
    // nothing. Leaning has no such call and is simply not sent.
    idleSent_ = held.speed == SpeedButton::None;

    if (held.lean == LeanButton::Back)
        layer_->controlLeanBackward(dt);
    else if (held.lean == LeanButton::Forward)
        layer_->controlLeanFoward(dt);
    if (held.nitro)
        layer_->controlNOBoost();
}

} // namespace cliffhop
