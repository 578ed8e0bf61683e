// An HTTP server that takes in each request whole, headers and body, on a thread of its own before a worker sees it,
// and drops every connection whose request has not arrived in time. However many clients send slowly, they hold no
// worker, and each holds its connection only until its time is up: as many are read at once as descriptors allow.
//
// The bytes that requests hold, from their first byte until their answer is sent, stay within a budget. A request
// that finds no room is not read further, and its bytes wait in the kernel until others have made room; its time does
// not run meanwhile, as long as those that wait so hold at most an eighth of the budget. Bodies of more than 64 KiB
// take at most three quarters of it, so that the game's small requests always find room.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

class ArrivingServer : public httplib::Server {
public:
    /// `memory`, in bytes, must hold at least four times the largest body.
    ArrivingServer(std::size_t workers, std::chrono::milliseconds timeToArrive, std::size_t memory);
    ~ArrivingServer() override;

    /// Stops listening, drops the requests that are still arriving and lets the workers finish theirs.
    void stop();

    /// The bytes that requests hold now, and the most that they have held at once.
    std::size_t held() const { return held_; }
    std::size_t mostHeld() const { return mostHeld_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        enum class Verdict { Arriving, Whole, Unreadable };

        int socket = -1;
        std::uint64_t id = 0;
        Clock::time_point due;  ///< While it is read.
        Clock::duration left{}; ///< While it waits for room: what is left of its time.
        std::string bytes;
        std::size_t searched = 0;  ///< The bytes before it hold no end of the head.
        std::size_t wanted = 0;    ///< The whole request's length, once its head has arrived.
        std::size_t body = 0;      ///< The stated length of its body.
        std::size_t held = 0;      ///< Of the budget.
        std::size_t paused = 0;    ///< What it holds while it waits for room and its time does not run.
        bool large = false;        ///< Its body is large.
        bool heldAsLarge = false;  ///< What it holds counts in the share of large bodies.
        bool waitsForRoom = false; ///< Not read until others have made room.
        bool starved = false;      ///< Its head is not read until there is room.

        /// Whether the request is whole, or whole enough for the library to refuse it, or cannot be read as HTTP.
        Verdict judge(std::size_t largestBody);
    };

    /// Called for each accepted connection on the listening thread: hands it to the arrivals thread.
    bool process_and_close_socket(socket_t socket) override;

    void stopArrivals();
    void wakeUp() const;

    // On the arrivals thread, which alone touches what is declared after arrivals_.
    /// Reads every connection that it holds as its bytes come, until its request is whole.
    void receive();
    void take(int socket, Clock::time_point accepted);
    void read(Arrival& arrival, std::vector<char>& chunk);
    /// Takes the room that the request needs once its head has arrived; false if it has to wait for it.
    bool makeRoom(Arrival& arrival);
    /// Reads again, or serves, the requests that waited for room, while there is room for them.
    void admitWaiting();
    void watch(const Arrival& arrival, std::uint32_t events) const;
    void handOver(Arrival& arrival);
    void drop(Arrival& arrival);

    bool fits(std::size_t bytes) const;
    void hold(Arrival& arrival, std::size_t bytes);
    /// From any thread.
    void release(std::size_t bytes, bool asLarge);

    /// On a worker: answers the request, closes the connection and gives back its room.
    void serve(Arrival& arrival);

    const std::chrono::milliseconds timeToArrive_;
    const std::size_t memory_;
    const std::size_t largeShare_;
    /// Requests that wait for room with their time stopped hold no more than this, so that the largest request can
    /// always find room once the others' time is up, and they leave most of the small requests' room to them.
    const std::size_t pausedShare_;
    std::atomic<std::size_t> held_ = 0;
    std::atomic<std::size_t> heldForLarge_ = 0;
    std::atomic<std::size_t> mostHeld_ = 0;
    std::atomic<bool> burst_ = false; ///< Memory to give back once the requests of a burst have been answered.

    httplib::ThreadPool workers_;
    int wake_ = -1;  ///< An event that breaks the arrivals thread's wait.
    int epoll_ = -1; ///< The connections that the arrivals thread reads.

    std::mutex mutex_;
    std::vector<std::pair<int, Clock::time_point>> accepted_; ///< Not yet taken by the arrivals thread.
    bool stopping_ = false;

    std::jthread arrivals_;
    std::uint64_t lastId_ = 0;
    std::unordered_map<std::uint64_t, Arrival> arriving_;
    std::set<std::pair<Clock::time_point, std::uint64_t>> dues_; ///< Of those that are read, the soonest due first.
    std::deque<std::uint64_t> waitingSmall_;
    std::deque<std::uint64_t> waitingLarge_;
    std::deque<std::uint64_t> starvedHeads_; ///< Heads not read for lack of room; their time runs.
    std::size_t paused_ = 0;                 ///< Held by the requests that wait with their time stopped.
};

} // namespace server
