// Runs every action and timer once a frame: first the actions, then the timers, each in the order started.
// Nodes start their own (Node::run, Node::every); Timer is for code that is not a node.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A running action or timer.
class Task : public Object {
public:
    /// An action.
    Task(Node& owner, ActionPtr action, int tag);
    /// A timer; `owner` is null for one that runs whatever the scene.
    Task(Node* owner, std::string name, float seconds, bool repeats, std::function<void(float)> callback);

    bool isAction() const { return action_ != nullptr; }
    int tag() const { return tag_; }
    const std::string& name() const { return name_; }

    bool isStopped() const { return stopped_; }
    void stop() { stopped_ = true; }
    void tick();

private:
    Node* owner_; // It stops its tasks before it goes away.
    bool stopped_ = false;

    ActionPtr action_;
    int tag_ = 0;

    std::string name_;
    std::function<void(float)> callback_;
    int period_ = 0; // Frames.
    int waited_ = 0;
    bool repeats_ = false;
};

class Scheduler {
public:
    void add(Ref<Task> task);
    void tick();

private:
    std::vector<Ref<Task>> actions_;
    std::vector<Ref<Task>> timers_;
};

Scheduler& scheduler();

/// A repeating timer that belongs to no node. It runs from start() until it is stopped or destroyed.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(float seconds, std::function<void(float elapsed)> callback);
    void stop();
    bool isRunning() const { return static_cast<bool>(task_); }

private:
    Ref<Task> task_;
};

} // namespace engine
