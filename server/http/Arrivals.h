// An HTTP server that takes in each request whole, headers and body, on a thread of its own before a worker sees it,
// and drops every connection whose request has not arrived in time. However many clients send slowly, they hold no
// worker, and each holds its connection only until its time is up.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

class ArrivingServer : public httplib::Server {
public:
    ArrivingServer(std::size_t workers, std::chrono::milliseconds timeToArrive);
    ~ArrivingServer() override;

    /// Stops listening, drops the requests that are still arriving and lets the workers finish theirs.
    void stop();

private:
    struct Arrival {
        int socket = -1;
        std::chrono::steady_clock::time_point due;
        std::string bytes;
        std::size_t searched = 0; ///< The bytes before it hold no end of the head.
        std::size_t wanted = 0;   ///< The whole request's length, once its head has arrived.

        enum class Verdict { Arriving, Whole, Unreadable };
        /// Whether the request is whole, or whole enough for the library to refuse it, or cannot be read as HTTP.
        Verdict judge(std::size_t largestBody);
    };

    /// Called for each accepted connection on the listening thread: hands it to the arrivals thread.
    bool process_and_close_socket(socket_t socket) override;

    void stopArrivals();
    void wakeUp() const;
    /// The arrivals thread: reads every connection that it holds as its bytes come, until its request is whole.
    void receive();
    /// On a worker: answers the request and closes the connection.
    void serve(Arrival& arrival);

    const std::chrono::milliseconds timeToArrive_;
    httplib::ThreadPool workers_;
    int wake_ = -1; ///< An event that breaks the arrivals thread's wait.

    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::vector<Arrival> accepted_; ///< Not yet taken by the arrivals thread.
    std::size_t arriving_ = 0;      ///< Accepted and not yet handed to a worker or dropped.
    bool stopping_ = false;

    std::jthread arrivals_;
};

} // namespace server
