// The engine's lifetime and its frame. The host program owns the one Engine, feeds input() and calls the frames.
// Drawing needs a current OpenGL ES 2 context that outlives the Engine; everything else works without one.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/host/Application.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Host;

struct EngineConfig {
    std::string assetFolder;
    std::string writableFolder;
    Size frameSize{1136, 640}; ///< Real pixels.
    int contentScale = 1;      ///< Texture pixels per design pixel: 1, or 2 for the art under "2x/".
};

class Engine {
public:
    Engine(Host& host, EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Ends the scenes, then the application, then the services.
    ~Engine();

    static Engine& current();
    Host& host() const { return host_; }
    const EngineConfig& config() const { return config_; }

    /// Takes the application and starts it; the result is what Application::start() has to say.
    [[nodiscard]] std::optional<std::string> launch(std::unique_ptr<Application> application);

    /// One frame of game time, 1/60 s: input events, timers and actions, HTTP replies, the pending scene change,
    /// and the deletion of what was let go.
    void step();
    /// Draws the running scene. It changes nothing, so a host may call it more or less often than step().
    void draw();

    /// Each does nothing when the application is there already.
    void enterBackground();
    void enterForeground();

private:
    Host& host_;
    EngineConfig config_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

} // namespace engine
