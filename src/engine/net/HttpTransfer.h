// One request as libcurl performs it, with the reply as far as it has come.
#pragma once

#include "engine/net/HttpClient.h"

#include <curl/curl.h>

namespace engine {

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* handle() const { return handle_; }
    HttpReply takeReply(CURLcode result);

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void setLimits();
    void setContent();

    HttpRequest request_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string received_;
};

} // namespace engine
