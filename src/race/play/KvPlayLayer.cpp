/*
 * Runs one attempt from building the world to its last frame. Two timers drive it while the layer
 * is in the running scene: one steps the physics and the camera, the other creates and releases
 * track objects around the rider or the ghosts. state_ decides what a step may do: the world moves
 * unless the race is paused or over, while clock and recording need Racing. Within a frame the
 * order is physics, contacts, sprites, ghosts, race rules, bike, and then camera.
 */
#include "race/play/KvPlayLayer.h"

#include "core/app/GameApp.h"
#include "core/app/Sound.h"
#include "core/base/Format.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/RaceContacts.h"
#include "race/track/DestructionListener.h"
#include "race/track/KvGameMap.h"
#include "race/track/KvMapWidget.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kGravity = -15; // Metres a second squared.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLongestRace = 300; // Seconds.
constexpr int kExplosionFrames = 10;
constexpr std::string_view kExplosionSheet = "TrackParts.plist";

// How far beyond the camera's limits, in pixels.
constexpr float kFatalFall = kPixelsPerMetre;
constexpr Vec2 kReleaseMargin{800, 200};

constexpr std::string_view kStepTimer = "step";
constexpr std::string_view kSecondTimer = "second";

} // namespace

KvPlayLayer::KvPlayLayer() : camera_(windowSize()) {}

KvPlayLayer::~KvPlayLayer() {
    // Destroying the track's bodies ends contacts, which is news to nobody now.
    if (world_)
        world_->SetContactListener(nullptr);
}

KvPlayLayerDelegate& KvPlayLayer::listener() const {
    // One shared do-nothing delegate lets callers report events without testing for null.
    static struct : KvPlayLayerDelegate {
    } nobody;
    return delegate_ ? *delegate_ : nobody;
}

// Building.

void KvPlayLayer::init() {
    stage_ = app().currentStage();
    challenger_ = stage_ && stage_->isChallenger();
    // The world and its ground body must exist before the track is loaded, since TrackSite hands
    // both to it.
    initWorld();
    initStageDatas();
    // On the track parts' sheet, which every shipped track loads: they are the pictures of its blasts too.
    app().addMapResFile(std::string(kExplosionSheet));
    for (int number = 0; number < kExplosionFrames; ++number)
        explosionFrames_.push_back(frames().get(formatText("play_explode_%d.png", number)));
    sound().playSoundBackground(Music::Race);
    // The state is still Built here, so this moves the world one step and places the sprites
    // without counting race time.
    Step();
    runAfter(1, &KvPlayLayer::gameReady);
}

void KvPlayLayer::initWorld() {
    destructionListener_ = std::make_unique<DestructionListener>();
    contacts_ = std::make_unique<RaceContacts>();
    world_ = std::make_unique<b2World>(b2Vec2{0, kGravity});
    // The world holds plain pointers to both listeners, so they have to outlive it; the order of
    // the members sees to that.
    world_->SetDestructionListener(destructionListener_.get());
    world_->SetContactListener(contacts_.get());
    groundBody_ = addBody(*world_, b2_staticBody, b2Vec2_zero);
}

void KvPlayLayer::initStageDatas() {
    track_ = std::make_unique<KvGameMap>(TrackSite{this, world_.get(), groundBody_});
    track_->setDelegate(this);
    const std::string trackFile = stage_ ? stage_->getMapFile() : "";
    if (!track_->loadMapObjects(trackFile))
        reportMissing("track", trackFile);

    // The size is known only once the track is loaded, and the camera gets its area before it
    // jumps to the start.
    camera_.setArea({0, 0, track_->getMapWidth(), track_->getMapHeight()});
    listener().onResetBg(track_->getBgType());
    camera_.jumpTo(track_->startPoint());
    track_->createMapObjsByStep(0);
    loadGhosts();
    applyCamera();
}

void KvPlayLayer::onEnter() {
    every(kStepTimer, kPhysicsStep, [this](float dt) { update(dt); });
    every(kSecondTimer, 1, [this](float dt) { onSecondEvent(dt); });
}

void KvPlayLayer::onExit() {
    prepareExitScene();
}

void KvPlayLayer::prepareExitScene() {
    stopTimer(kStepTimer);
    stopTimer(kSecondTimer);
    capturing_ = false;
    ghostsPlaying_ = false;
}

// Starting and pausing.

void KvPlayLayer::gameReady() {
    ready_ = true;
    listener().onGameReady();
}

void KvPlayLayer::setMotorCar() {
    // A second call changes nothing and sends no second onStartCount().
    if (bike_)
        return;
    const auto build = [&](int motorId, int riderId) {
        return KvMotorCarObj::initMotorCar(*world_, *this, track_->startPoint(), motorId, riderId, 0);
    };
    bike_ = build(states().getCurSeledCar(), states().getCurSeledRider());
    if (!bike_) // The save names something that the tables do not have; everyone owns these two.
        bike_ = build(1, 0);
    if (!bike_)
        return;
    bike_->setDelegate(this);
    listener().onStartCount();
}

void KvPlayLayer::gameStart() {
    state_ = State::Racing;
    clockRunning_ = true;
    finished_ = false;
    ghostFinishedFirst_ = false;
    startRecording();
    const GameMode mode = app().getGameMode();
    // A challenger needs a loaded ghost, while the two game modes switch playback on even with an
    // empty list.
    if ((challenger_ && !ghosts_.empty()) || mode == GameMode::MultiJoin || mode == GameMode::Tournament)
        ghostsPlaying_ = true;
}

void KvPlayLayer::startReplay() {
    state_ = State::Watching;
    ghostsPlaying_ = !ghosts_.empty();
    if (ghosts_.empty()) // Or the viewer would wait for ever.
        reportGhostsOver();
}

void KvPlayLayer::pauseGame() {
    if (state_ != State::Racing && state_ != State::Watching)
        return;
    state_ = State::Paused;
    // execPause() leaves state_ alone, so the state has to be set here for resumeGame() to accept
    // the call later.
    execPause();
    director().pause();
    listener().gamePauseBegin();
}

void KvPlayLayer::resumeGame() {
    if (state_ != State::Paused)
        return;
    // Paused has overwritten the earlier state, so it is worked out again from watching_.
    state_ = watching_ ? State::Watching : State::Racing;
    director().resume();
    execResume();
}

void KvPlayLayer::execPause() {
    sound().pauseSoundBackground();
    sound().stopSoundEffect();
    pause();
}

void KvPlayLayer::execResume() {
    sound().resumeSoundBackground();
    resume();
}

// Each frame.

float KvPlayLayer::raceTime() const {
    // Counting steps instead of adding up frame times keeps the clock in line with the physics and
    // leaves pauses out.
    return static_cast<float>(racedSteps_) / kFramesPerSecond;
}

void KvPlayLayer::update(float dt) {
    // Has to come before Step(); clearing afterwards would drop the wheel contacts noted in this
    // step before the bike's update.
    if (bike_)
        bike_->clearWheelContacts();
    Step();
    if (!bike_)
        return;

    // Runs before the bike's update, so braking and the out-of-range flag take effect in the same
    // frame.
    if (state_ == State::Racing)
        followRace(dt);
    bike_->update(dt);

    const Vec2 rider = bike_->position(BikePart::Torso);
    updateZoom(dt);
    camera_.updateCameraPos(rider);
    applyCamera();

    // Heights grow upwards: with the camera's area starting at 0, the rider has fallen once below
    // -76.
    const bool fell = rider.y < camera_.area().y - kFatalFall;
    if (fell || raceTime() > kLongestRace) {
        noteCrash(fell ? Crash::Fell : Crash::OutOfTime);
        motorCrushed(*bike_);
    }
}

void KvPlayLayer::Step() {
    if (state_ != State::Paused && state_ != State::Over) {
        if (state_ == State::Racing && clockRunning_)
            ++racedSteps_;
        world_->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
        // Box2D locks the world during its callbacks, so bodies cannot be created or destroyed
        // there; what the contacts call for waits until the step has returned.
        actOnContacts();
    }
    placeSprites();
    if (state_ == State::Racing)
        recordStep();
    if (state_ == State::Paused || !ghostsPlaying_)
        return;
    if (watching_)
        watchGhosts();
    else
        raceGhosts();
}

void KvPlayLayer::placeSprites() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // What is static has its sprite in place already, or moves it by itself as a nitro bottle does.
        const MyPsObj* data = MyPsObj::of(body);
        if (!data || body->GetType() == b2_staticBody)
            continue;
        // Even when it is asleep: it may be waiting on its path.
        if (data->ownerObject && data->ownerObject->isWidgetObject())
            static_cast<KvMapWidget*>(data->ownerObject)->advanceAlongPath();
        // A sleeping body has not moved, so its sprite is already in the right place.
        if (data->sprite && body->IsAwake())
            data->placeSprite();
    }
}

void KvPlayLayer::followRace(float dt) {
    const float riderX = bike_->position(BikePart::Torso).x;
    // Only the horizontal position counts; the rider may cross the finish at any height.
    if (riderX > track_->finishPoint().position.x)
        motorReachFinalPoint(*bike_);
    track_->onMapStep(dt);
    if (finished_) {
        bike_->controlBrake(dt);
    } else {
        camera_.trail(riderX);
        // Tested after trail(), so that the flag reflects the camera's limit of this step.
        bike_->setIsOutOfRange(camera_.isOutOfRange(riderX));
    }
}

void KvPlayLayer::updateZoom(float dt) {
    const bool riding = state_ == State::Racing && !crashed_;
    // The first match wins: a boost outranks a bonus boost, and both outrank a jump. A jump counts
    // only after 0.4 seconds in the air, so small hops leave the zoom alone. A crash, or any state
    // but Racing, brings it back to 0.
    if (riding && bike_->getIsBoosting())
        camera_.setCameraZTo(600, 600);
    else if (riding && bike_->getIsBonusBoost())
        camera_.setCameraZTo(400, 600);
    else if (riding && bike_->isAirborne() && bike_->airTime() > 0.4f)
        camera_.setCameraZTo(RaceCamera::kMaxZoom, 300);
    else
        camera_.setCameraZTo(0, 600);
    camera_.stepZoom(dt);
}

void KvPlayLayer::applyCamera() {
    setScale(camera_.scale());
    setPosition(-camera_.offset());
    // The offset is in scaled pixels, so dividing gives track pixels: 300 at a scale of 0.5 is
    // reported as 600.
    listener().updateCamerView(camera_.offset() / camera_.scale());
}

// Each second.

void KvPlayLayer::onSecondEvent(float /*dt*/) {
    if (state_ != State::Racing && state_ != State::Watching)
        return;
    if (bike_) {
        track_->createMapObjsByStep(bike_->position(BikePart::Torso).x);
    } else if (!ghosts_.empty()) {
        // Without a bike the leading ghost decides how far the track is built; starting at 0 keeps
        // a negative position from counting.
        float furthest = 0;
        for (const auto& ghost : ghosts_)
            furthest = std::max(furthest, std::trunc(ghost->position().x));
        track_->createMapObjsByStep(furthest);
    }
    releaseUselessStageDatas();
}

void KvPlayLayer::releaseUselessStageDatas() {
    // With a trailing limit of 2000 and a lower edge of 0, the limits passed are 1200 and -200.
    track_->releaseUselessObjs(camera_.trailingLimit() - kReleaseMargin.x, camera_.area().y - kReleaseMargin.y);
}

} // namespace cliffhop
