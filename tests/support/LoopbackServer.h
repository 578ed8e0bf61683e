// A real HTTP server on a free loopback port, which answers as a test tells it to and notes what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// An address at which every connection is refused.
inline constexpr const char* kClosedUrl = "http://127.0.0.1:1";

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target; ///< The path and the query, as sent.
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
    };
    /// It runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(std::string_view path = {}) const;

    /// Answers GET and POST for every path that starts with `prefix`. The longest prefix wins; without one, 404.
    void handle(std::string prefix, Handler handler);
    void reply(std::string prefix, std::string body, int status = 200);

    /// Requests under `prefix` get no answer until release(), or the server's end.
    void hold(std::string prefix);
    void release();

    /// What has arrived so far under `prefix`, in order.
    std::vector<Request> requests(std::string_view prefix = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
