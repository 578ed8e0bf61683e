#include "server/http/Routes.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t kLargestBody = 4 << 20; ///< About half an hour of racing, even before compression.

/// The library holds a body to the limit only when it comes as it is, with its length stated.
bool hasPlainBody(const httplib::Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding") && !request.is_multipart_form_data();
}

} // namespace

void guardRequests(httplib::Server& http) {
    using Verdict = httplib::Server::HandlerResponse;
    http.set_payload_max_length(kLargestBody);
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool expected = request.method == "GET" || (request.method == "POST" && hasPlainBody(request));
        // The game asks for no ranges, and a list of them could multiply a record a thousandfold in memory.
        if (expected && request.ranges.empty())
            return Verdict::Unhandled;
        response.status = 400;
        return Verdict::Handled;
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
        response.status = 500;
        try {
            std::rethrow_exception(std::move(failure));
        } catch (const std::exception& error) {
            fmt::print(stderr, "cliffhop-server: {}\n", error.what());
        }
    });
}

} // namespace server
