#include "engine/net/HttpTransfer.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// Callers give up sooner. This only keeps abandoned connections from piling up.
constexpr long kTimeoutSeconds = 90;

/// The user's own exceptions, which setting the option would otherwise override, and loopback.
std::string hostsWithoutProxy() {
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* hosts = std::getenv(variable); hosts && *hosts)
            return hosts == std::string_view("*") ? "*" : loopback + "," + hosts;
    }
    return loopback;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Requests are rare, and an idle connection would tie up one of the server's threads.
    curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
    // Do not wait for a name lookup that hangs when the transfer is dropped.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    setLimits();
    setContent();
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

HttpReply HttpTransfer::takeReply(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const bool whole = result == CURLE_OK;
    return {whole && status / 100 == 2, static_cast<int>(status), whole ? std::move(received_) : std::string()};
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& received = static_cast<HttpTransfer*>(transfer)->received_;
    const std::size_t length = size * count;
    if (received.size() + length > HttpClient::kMaxReplyBytes)
        return CURL_WRITEFUNC_ERROR;
    received.append(bytes, length);
    return length;
}

void HttpTransfer::setLimits() {
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, kTimeoutSeconds);
}

void HttpTransfer::setContent() {
    if (request_.method == HttpRequest::Method::Post) {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    for (const std::string& line : request_.headers)
        headers_ = curl_slist_append(headers_, line.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

} // namespace engine
