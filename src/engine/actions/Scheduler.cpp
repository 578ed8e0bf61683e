/*
 * Advances actions and timers by one frame per call of Scheduler::tick(). A task that ends or is
 * cancelled is only flagged; it leaves its list, and loses the scheduler's reference, in the sweep
 * after that list's pass. Tasks may thus be started and stopped from inside callbacks while a pass
 * is under way.
 */
#include "engine/actions/Scheduler.h"

#include "engine/base/Service.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Ticks the first `count` tasks, by index because a callback may append more.
void tickFirst(std::vector<Ref<Task>>& tasks, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        tasks[i]->tick();
    // Swept after the loop, since erasing during it would shift the indices.
    std::erase_if(tasks, [](const Ref<Task>& task) { return task->isStopped(); });
}

} // namespace

Task::Task(Node& owner, ActionPtr action, int tag) : owner_(&owner), action_(std::move(action)), tag_(tag) {}

// The period is rounded to whole frames and is at least 1: with 0, the comparison in tick() would
// not match and the timer would stay silent.
Task::Task(Node* owner, std::string name, float seconds, bool repeats, std::function<void(float)> callback)
    : owner_(owner),
      name_(std::move(name)),
      callback_(std::move(callback)),
      period_(std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)))),
      repeats_(repeats) {}

void Task::tick() {
    // Frames spent paused or off the running scene are not counted, so a timer resumes with the
    // wait it had left.
    if (stopped_ || (owner_ && (!owner_->isRunning() || owner_->isPaused())))
        return;
    if (action_) {
        Playhead playhead{*owner_, kFrameInterval, stopped_};
        if (action_->play(playhead))
            stop();
    } else if (++waited_ == period_) {
        waited_ = 0;
        // Settled before the callback: assigned afterwards, it would undo a stop() made by a
        // repeating timer's own callback.
        stopped_ = !repeats_;
        callback_(static_cast<float>(period_) / kFramesPerSecond);
    }
}

Scheduler& scheduler() {
    return service<Scheduler>();
}

void Scheduler::add(Ref<Task> task) {
    auto& tasks = task->isAction() ? actions_ : timers_;
    tasks.push_back(std::move(task));
}

void Scheduler::tick() {
    // Counted before the actions run, so a timer that an action starts waits for the next frame.
    const std::size_t timerCount = timers_.size();
    tickFirst(actions_, actions_.size());
    tickFirst(timers_, timerCount);
}

void Timer::start(float seconds, std::function<void(float)> callback) {
    // The scheduler holds its own reference, so a replaced task would go on firing if it were not
    // flagged.
    stop();
    task_ = make<Task>(nullptr, std::string(), seconds, true, std::move(callback));
    scheduler().add(task_);
}

void Timer::stop() {
    if (task_)
        task_->stop();
    task_ = nullptr;
}

} // namespace engine
