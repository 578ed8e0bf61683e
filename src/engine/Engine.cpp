#include "engine/Engine.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cassert>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(Host& host, EngineConfig config) : host_(host), config_(std::move(config)) {
    assert(!currentEngine);
    currentEngine = this;
    // Made first, so that they outlive every other service.
    missingAssets();
    scheduler();
    input();
    director().setFrameSize(config_.frameSize);
}

Engine::~Engine() {
    director().dropScenes();
    Object::deleteReleased();
    application_.reset();
    detail::destroyServices();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine);
    return *currentEngine;
}

std::optional<std::string> Engine::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    auto failure = application_->start();
    director().changeScene();
    return failure;
}

void Engine::step() {
    if (!director().isAnimating() || director().hasEnded())
        return;
    input().dispatch();
    if (!director().isPaused())
        scheduler().tick();
    http().deliverReplies();
    director().changeScene();
    Object::deleteReleased();
}

void Engine::draw() {
    renderer().beginFrame(director().viewport(), director().windowSize());
    if (Scene* scene = director().runningScene())
        scene->drawTree(renderer(), {});
    renderer().endFrame();
}

void Engine::enterBackground() {
    if (application_ && !std::exchange(inBackground_, true)) {
        input().releaseEverything();
        application_->enterBackground();
    }
}

void Engine::enterForeground() {
    if (application_ && std::exchange(inBackground_, false))
        application_->enterForeground();
}

} // namespace engine
