/*
 * Runs an httplib server on a thread of its own and answers from tables that the test may change
 * at any time. A GET or POST comes in on a server thread and goes through serve(), where admit()
 * notes it, holds it back if need be and picks a handler. The test's own thread works on the same
 * tables through handle(), hold(), release() and requests(), so one mutex guards them. The
 * constructor returns once the server is listening, and the destructor lets held requests go
 * before it joins the thread.
 */
#include "support/LoopbackServer.h"

#include "support/Deadline.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

struct LoopbackServer::State {
    void serve(const httplib::Request& raw, std::string body, httplib::Response& response) {
        // The maps keep one entry for a name that the query or the headers repeat.
        const Request request{raw.method,
                              raw.target,
                              raw.path,
                              {raw.params.begin(), raw.params.end()},
                              {raw.headers.begin(), raw.headers.end()},
                              std::move(body)};
        const Handler handler = admit(request);
        // The handler runs after admit() has let go of the mutex, so it may block, or call
        // handle() and requests() itself.
        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    /// Notes the request, waits while it is held and finds its handler.
    Handler admit(const Request& request) {
        const auto covers = [&](const std::string& prefix) { return request.path.starts_with(prefix); };
        std::unique_lock lock(mutex);
        // Noted before the wait, so that a test can see through requests() that a held request has
        // arrived.
        requests.push_back(request);
        // The wait gives up the mutex, and the handlers are looked up after it, so one set during
        // the hold still counts.
        released.wait(lock, [&] { return ending || std::none_of(held.begin(), held.end(), covers); });
        Handler longest;
        // The map is sorted, and of two prefixes of one path the shorter sorts first, so the last
        // match is the longest. For "/api/user/7", "/api/" comes before "/api/user", which wins.
        for (const auto& [prefix, handler] : handlers) {
            if (covers(prefix))
                longest = handler;
        }
        return longest;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    // Guards the members below it. `port` needs no guard, as it is set before the thread starts.
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> held;
    std::vector<Request> requests;
    bool ending = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.set_tcp_nodelay(true);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.serve(request, {}, response);
    });
    // Read by hand: httplib would take a body without a type for a form, and refuse a long one.
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t length) {
            body.append(bytes, length);
            return true;
        });
        state.serve(request, std::move(body), response);
    });

    // Binding before the thread starts means that url() has its port as soon as the constructor is
    // done.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("cannot listen on loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop() that came before this would be lost.
    if (!waitFor([&state] { return state.server.is_running(); }, 10)) {
        // The destructor does not run for a constructor that throws, and destroying a thread that
        // has not been joined would end the program.
        state.server.stop();
        state.thread.join();
        throw std::runtime_error("the loopback server did not start listening within 10 s");
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Set under the mutex, or a request between its check and its sleep could miss the
        // notification and keep join() waiting for good.
        state_->ending = true;
    }
    state_->released.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

void LoopbackServer::handle(std::string prefix, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[std::move(prefix)] = std::move(handler);
}

void LoopbackServer::reply(std::string prefix, std::string body, int status) {
    handle(std::move(prefix), [fixed = Reply{std::move(body), status}](const Request&) { return fixed; });
}

void LoopbackServer::hold(std::string prefix) {
    const std::lock_guard lock(state_->mutex);
    state_->held.push_back(std::move(prefix));
}

void LoopbackServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->held.clear();
    state_->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(std::string_view prefix) const {
    const std::lock_guard lock(state_->mutex);
    // A copy, so the caller can read it while further requests come in.
    std::vector<Request> chosen = state_->requests;
    std::erase_if(chosen, [&](const Request& request) { return !request.path.starts_with(prefix); });
    return chosen;
}

} // namespace support
