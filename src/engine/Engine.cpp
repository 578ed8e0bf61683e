#include "engine/Engine.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <malloc.h>

#include <cassert>

namespace engine {
namespace {

Engine* currentEngine = nullptr;

/// Pictures are large blocks that come and go by the scene, in the graphics driver as in the decoder. Left to itself
/// the allocator soon takes such blocks from its heap, where what a scene let go of is not reused for the next one's
/// pictures but stays with the process. From the system, they go back to it when they are freed.
constexpr int kLeastBlockFromSystem = 256 * 1024;

} // namespace

Engine::Engine(Host& host, EngineConfig config) : host_(host), config_(std::move(config)) {
    assert(!currentEngine);
    currentEngine = this;
    mallopt(M_MMAP_THRESHOLD, kLeastBlockFromSystem);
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
