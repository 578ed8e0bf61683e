// A race without the race scene: the real play layer, counted down and polled with the scene's timing, but with no
// dialogs and no display. It needs a started GameApp, and takes the place of the running scene.
#pragma once

#include "autopilot/Controls.h"
#include "core/base/Codes.h"
#include "race/play/KvPlayLayer.h"

#include <functional>
#include <string>

namespace cliffhop {

struct RaceSetup {
    static constexpr int kFullyUpgraded = 99;

    int mapId = 1;
    int stageId = 0;
    /// In place of the stage's own: an asset's name or a full path.
    std::string trackFile;
    int motorId = 1;
    int upgradeLevel = 0; ///< Of all four parts.
    int riderId = 0;
    GameMode mode = GameMode::Career;
    bool watching = false;
};

class BareRace : public KvPlayLayerDelegate {
public:
    using Rider = std::function<Controls(const KvPlayLayer&)>;

    explicit BareRace(RaceSetup setup) : setup_(std::move(setup)) {}
    BareRace(const BareRace&) = delete;
    BareRace& operator=(const BareRace&) = delete;
    ~BareRace() override;

    /// Builds the layer. Whoever wants to hear of that derives from this class.
    void open();
    /// Opens it if need be, and runs frames until the clock, or the watched record, has started.
    void start();
    void runFrame();

    KvPlayLayer& layer() const { return *layer_; }
    Scene& scene() const { return *scene_; }

    /// Asked at each poll of the running race. Without one, no button is held.
    Rider rider;

    void onGameReady() override;
    void onStartCount() override;

private:
    void chooseBikeAndRider() const;
    void poll(float dt);

    RaceSetup setup_;
    Ref<Scene> scene_;
    Ref<KvPlayLayer> layer_;
    bool idleSent_ = false;
};

} // namespace cliffhop
