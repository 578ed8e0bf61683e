// HTTP requests, performed side by side on a worker thread and answered on the main thread.
#pragma once

#include <functional>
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
};

struct HttpReply {
    bool succeeded = false; ///< A whole reply arrived, with a status of 2xx.
    int status = 0;
    std::string body;
};

class HttpClient {
public:
    /// `onReply` is called once, in a later frame, unless the engine ends first.
    void send(HttpRequest request, std::function<void(const HttpReply&)> onReply);
    /// Requests whose reply has not been delivered.
    int pendingCount() const;

    /// The engine calls this once a frame.
    void deliverReplies();
};

HttpClient& http();

} // namespace engine
