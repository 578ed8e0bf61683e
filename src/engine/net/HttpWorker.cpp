/*
 * Runs libcurl transfers on one background thread. A request enters a queue under the mutex, moves
 * into the thread's own map and libcurl's multi handle, and leaves as an outcome stored under its
 * id. Callers touch just the mutex-guarded members and wake the thread with curl_multi_wakeup, the
 * one multi call made here while another thread may be using the handle.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <csignal>
#include <utility>

namespace engine {
namespace {

// Can be long, because new work and shutdown both interrupt the poll.
constexpr int kIdlePollMs = 10'000;

CURLM* newMultiHandle() {
    // Never undone: an abandoned name lookup may outlive the worker.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A peer that hangs up in the middle of a TLS write raises SIGPIPE; other signals are for the main thread.
void blockSignals() {
    // The mask belongs to the calling thread, so run() must set it before libcurl does any work
    // there.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

HttpWorker::HttpWorker() : multi_(newMultiHandle()), thread_([this] { run(); }) {}

// The thread must be joined before running_ is touched, as that map has no lock. Handles then
// leave the multi handle before their transfers are destroyed, and the multi handle goes last.
HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& [handle, job] : running_)
        curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
}

void HttpWorker::start(Id id, HttpRequest request) {
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(transfer)});
        underWaySince_[id] = Clock::now();
    }
    // A wakeup sent before the thread reaches its poll is remembered, so that poll returns at
    // once.
    curl_multi_wakeup(multi_);
}

std::map<HttpWorker::Id, HttpWorker::Outcome> HttpWorker::takeOutcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void HttpWorker::awaitOutcomes(std::chrono::milliseconds patience, std::chrono::microseconds atLeast) {
    const Clock::time_point earliest = Clock::now() + atLeast;
    std::unique_lock lock(mutex_);
    while (!underWaySince_.empty()) {
        // The highest id counts as the youngest, so ids must ascend. With a patience of 50 ms, a
        // youngest transfer 20 ms old and an `atLeast` of 5 ms, the wait is at most 30 ms.
        const Clock::time_point youngest = underWaySince_.rbegin()->second;
        if (finished_.wait_until(lock, std::max(earliest, youngest + patience)) == std::cv_status::timeout)
            return;
    }
}

void HttpWorker::run() {
    blockSignals();
    while (admitQueued()) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        collectFinished();
        curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
    }
}

bool HttpWorker::admitQueued() {
    const std::lock_guard lock(mutex_);
    for (Job& job : queued_) {
        CURL* handle = job.transfer->handle();
        curl_multi_add_handle(multi_, handle);
        running_.emplace(handle, std::move(job));
    }
    queued_.clear();
    // Read after the queue is emptied, so that on the last pass too the destructor finds those
    // jobs in running_.
    return !stopping_;
}

void HttpWorker::collectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        // Copied first, since the message does not outlive curl_multi_remove_handle.
        const CURLcode result = message->data.result;
        const Job job = std::move(running_.extract(message->easy_handle).mapped());
        curl_multi_remove_handle(multi_, job.transfer->handle());

        const std::lock_guard lock(mutex_);
        outcomes_[job.id] = {job.transfer->takeReply(result), result};
        underWaySince_.erase(job.id);
        finished_.notify_all();
    }
}

} // namespace engine
