// HTTP requests, performed side by side on a worker thread and answered on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers; ///< Whole lines, such as "Accept: text/xml".
    std::string body;
    std::string label; ///< Names the request in the log, where its address must not stand.
    bool logsFailure = true;
};

struct HttpReply {
    bool succeeded = false; ///< A whole reply arrived, with a status of 2xx.
    int status = 0;
    std::string body;
};

class HttpWorker;

/// Speaks http and https only, also when redirected, and checks certificates.
class HttpClient {
public:
    /// A longer reply counts as a failure.
    static constexpr std::size_t kMaxReplyBytes = 16 << 20;

    HttpClient();
    ~HttpClient();

    /// `onReply` is called once, in a later frame, unless the engine ends first.
    void send(HttpRequest request, std::function<void(const HttpReply&)> onReply);
    /// Requests whose reply has not been delivered.
    int pendingCount() const;

    /// The engine calls this once a frame.
    void deliverReplies();
    /// For hosts whose frames outrun real time: blocks until every request has its reply, but spends no more than
    /// a moment on those that have been under way for a second.
    void awaitReplies();

private:
    struct Pending {
        std::string label;
        bool logsFailure = true;
        std::function<void(const HttpReply&)> onReply;
    };

    std::map<std::uint64_t, Pending> pending_;
    std::uint64_t nextId_ = 1;
    std::unique_ptr<HttpWorker> worker_; // Started by the first request.
};

HttpClient& http();

} // namespace engine
