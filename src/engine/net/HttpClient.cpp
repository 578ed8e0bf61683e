/*
 * Keeps the main thread's side of HTTP requests. send() files the callback under a new id and
 * hands the request to the worker, and deliverReplies() later matches finished outcomes to
 * callbacks by that id.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/net/HttpWorker.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPatience{1000};
constexpr std::chrono::microseconds kMoment{500};

void logFailure(std::string_view label, const HttpWorker::Outcome& outcome) {
    // The transfer itself went well, so the failure lies in a status outside 2xx.
    if (outcome.result == CURLE_OK)
        logLine(fmt::format("{}: HTTP status {}", label, outcome.reply.status));
    else
        logLine(fmt::format("{}: {}", label, curl_easy_strerror(outcome.result)));
}

} // namespace

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    if (!worker_)
        worker_ = std::make_unique<HttpWorker>();
    const HttpWorker::Id id = nextId_++;
    // Filed before the request is moved away, as the label is copied from it.
    pending_[id] = {request.label, request.logsFailure, std::move(onReply)};
    worker_->start(id, std::move(request));
}

int HttpClient::pendingCount() const {
    return static_cast<int>(pending_.size());
}

void HttpClient::deliverReplies() {
    // Also covers the time before the first send(), when there is no worker yet.
    if (pending_.empty())
        return;
    for (const auto& [id, outcome] : worker_->takeOutcomes()) {
        // Taken out before the callback, which may thus send again and finds this request no
        // longer counted as pending.
        const Pending request = std::move(pending_.extract(id).mapped());
        if (!outcome.reply.succeeded && request.logsFailure)
            logFailure(request.label, outcome);
        if (request.onReply)
            request.onReply(outcome.reply);
    }
}

void HttpClient::awaitReplies() {
    if (!pending_.empty())
        worker_->awaitOutcomes(kPatience, kMoment);
}

HttpClient& http() {
    return service<HttpClient>();
}

} // namespace engine
