// One attempt at a race: the physics world, the track, the player's bike, the ghosts, the clock and the camera.
//
// The race scene makes one for each attempt, sets its delegate and whether it only watches, calls init() and adds it.
// The layer's own space is the track's, in pixels. It steps by itself, 60 times a second, while it is in the running
// scene.
#pragma once

#include "engine/scene/Layer.h"
#include "race/bike/KvMotorCarObjDelegate.h"
#include "race/play/KvPlayLayerDelegate.h"
#include "race/play/RaceCamera.h"
#include "race/replay/KvGameReplay.h"
#include "race/track/KvGameMapDelegate.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;
struct b2Vec2;

namespace cliffhop {

class DestructionListener;
class KvGameMap;
class KvMapNoObj;
class RaceContacts;
struct KvStageDate;

class KvPlayLayer : public Layer,
                    private KvMotorCarObjDelegate,
                    private KvGameMapDelegate,
                    private KvGameReplayDelegate {
public:
    enum class State { Built = 0, Racing = 1, Paused = 2, Watching = 3, Over = 4 };
    enum class Crash { None, HeadHit, ChassisHit, Hazard, Fell, OutOfTime };

    KvPlayLayer();
    ~KvPlayLayer() override;

    KvPlayLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvPlayLayerDelegate* delegate) { delegate_ = delegate; }
    /// Whether it only plays recorded runs. Set it before init().
    bool isWatching() const { return watching_; }
    void setWatching(bool watching) { watching_ = watching; }
    /// Builds the race of GameApp's current map, stage and game mode; onGameReady() follows in a second.
    void init();

    // The course of a race.

    /// Puts the selected motorbike and rider at the start, and answers with onStartCount().
    void setMotorCar();
    void gameStart();
    /// With no run to show, it is over at once.
    void startReplay();
    void stopReplay() { ghostsPlaying_ = false; }
    /// Pauses the director too, and answers with gamePauseBegin().
    void pauseGame();
    void resumeGame();
    /// Hold only this layer and the sound, as for a dialog. isPaused() tells whether it is held.
    void execPause();
    void execResume();
    void prepareExitScene();
    /// Nothing to do: every attempt has a layer of its own.
    void restartGame() {}

    // Controls. `dt` is the time since they were last polled.

    void controlSpeedUp(float dt);
    void controlSpeedDown(float dt);
    void controlBrake(float dt);
    void controlIdle(float dt);
    void controlLeanFoward(float dt);
    void controlLeanBackward(float dt);
    /// By tilt; `target` runs from -1, right back, to 1.
    void controlLeanTo(float dt, float target);
    void controlNOBoost();
    /// The bike is told too.
    void setTiltControl(bool on);
    bool getIsAccControl() const override { return tiltControl_; }

    // How it stands.

    State state() const { return state_; }
    bool isReady() const { return ready_; }
    bool isFinished() const { return finished_; }
    bool isCrashed() const { return crashed_; }
    /// What ended the ride.
    Crash crash() const { return crash_; }
    /// Seconds.
    float raceTime() const;
    /// kNoFinishTime without a ghost.
    float firstGhostFinishTime() const;
    bool areGhostsOver() const { return ghostsOver_; }
    /// Pixels a frame.
    float getCameraMoveSpeedX() const { return camera_.speedX(); }
    Size getCurMapSize() const { return camera_.area().size(); }

    /// Null until setMotorCar().
    KvMotorCarObj* bike() const { return bike_.get(); }
    KvGameMap& track() const { return *track_; }
    b2World& world() const { return *world_; }
    const std::vector<std::unique_ptr<KvGameReplay>>& ghosts() const { return ghosts_; }
    /// Null unless the race is being recorded.
    const KvGameReplay* recorder() const { return recorder_.get(); }

    /// Pushes every loose body within `radius` of `centre` away from it, by `force` at the centre and less further
    /// out, and shows the blast there. Metres.
    void makeExplode(const b2Vec2& centre, float radius, float force);

protected:
    void onEnter() override;
    void onExit() override;

private:
    // KvPlayLayer.cpp
    void initWorld();
    void initStageDatas();
    void gameReady();
    void update(float dt);
    void Step();
    void placeSprites();
    void followRace(float dt);
    void onSecondEvent(float dt);
    void releaseUselessStageDatas();
    void updateZoom(float dt);
    void applyCamera();
    /// The delegate, or one that ignores everything.
    KvPlayLayerDelegate& listener() const;

    // KvPlayLayerControls.cpp
    void onFrontFlipEnd(KvMotorCarObj& bike) override;
    void onBackFlipEnd(KvMotorCarObj& bike) override;
    void onFlipping(KvMotorCarObj& bike, bool front, int count) override;
    void onNOBoostStart(KvMotorCarObj& bike, NitroSource source) override;
    void onNOBoostFinished(KvMotorCarObj& bike) override;

    // KvPlayLayerOutcome.cpp
    void actOnContacts();
    void eatNitrogenBoost(KvMapNoObj& bottle);
    void explodeBike();
    void noteCrash(Crash cause);
    void motorCrushed(KvMotorCarObj& bike) override;
    void motorReachFinalPoint(KvMotorCarObj& bike);
    void gameOverWin();
    void gameOverLose();
    void runAfter(float seconds, void (KvPlayLayer::*step)());

    // KvPlayLayerRecords.cpp
    void startRecording();
    void recordStep();
    void endRecording(bool finished, float finishTime);
    void onFinishRecCurGame();
    void onActTagTrigger(int id) override;
    void loadGhosts();
    void loadWatchedChallenge();
    void loadShippedGhost();
    void loadTournamentGhosts();
    KvGameReplay* addGhost(std::string_view file, int depth, int opacity);
    void raceGhosts();
    void watchGhosts();
    void onActReplayEvent(const KvMapRecEvent& event);
    void onPlayRecOver(KvGameReplay& record) override;
    void reportGhostsOver();

    KvPlayLayerDelegate* delegate_ = nullptr;
    const KvStageDate* stage_ = nullptr;
    State state_ = State::Built;
    Crash crash_ = Crash::None;
    int racedSteps_ = 0;
    bool watching_ = false;
    bool ready_ = false;
    bool tiltControl_ = false;
    bool clockRunning_ = false;
    bool finished_ = false;
    bool crashed_ = false;
    RaceCamera camera_;
    std::vector<Ref<SpriteFrame>> explosionFrames_;

    // Each of these uses those above it, and so goes before them.
    std::unique_ptr<DestructionListener> destructionListener_;
    std::unique_ptr<RaceContacts> contacts_;
    std::unique_ptr<b2World> world_;
    b2Body* groundBody_ = nullptr;
    std::unique_ptr<KvMotorCarObj> bike_;
    std::unique_ptr<KvGameMap> track_;

    std::unique_ptr<KvGameReplay> recorder_;
    std::string_view recordFile_; // Empty in the game modes that do not record.
    int stepsSinceRecorded_ = 0;
    bool capturing_ = false;

    std::vector<std::unique_ptr<KvGameReplay>> ghosts_;
    bool challenger_ = false; // The stage's shipped run races against the player.
    bool ghostsPlaying_ = false;
    bool ghostFinishedFirst_ = false;
    bool ghostsOver_ = false;
};

} // namespace cliffhop
