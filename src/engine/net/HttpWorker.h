// The thread behind HttpClient. It performs all transfers side by side, and drops them when it is destroyed.
#pragma once

#include "engine/net/HttpTransfer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class HttpWorker {
public:
    using Id = std::uint64_t;

    struct Outcome {
        HttpReply reply;
        CURLcode result;
    };

    HttpWorker();
    ~HttpWorker();

    void start(Id id, HttpRequest request);
    std::map<Id, Outcome> takeOutcomes();
    /// Blocks until no transfer is under way, or the youngest is `patience` old and `atLeast` has passed.
    void awaitOutcomes(std::chrono::milliseconds patience, std::chrono::microseconds atLeast);

private:
    using Clock = std::chrono::steady_clock;

    struct Job {
        Id id;
        std::unique_ptr<HttpTransfer> transfer;
    };

    void run();
    /// False when the thread is to end.
    bool admitQueued();
    void collectFinished();

    CURLM* multi_;
    std::map<CURL*, Job> running_; // The thread's own.

    std::mutex mutex_; // Guards the four members below.
    std::vector<Job> queued_;
    std::map<Id, Clock::time_point> underWaySince_;
    std::map<Id, Outcome> outcomes_;
    bool stopping_ = false;

    std::condition_variable finished_;
    std::thread thread_;
};

} // namespace engine
