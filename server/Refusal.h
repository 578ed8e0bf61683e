// Turning a request down. It is thrown, so that the request's transaction is undone on the way out.
#pragma once

#include <stdexcept>

namespace server {

/// The "err_code" of a reply. The game tells only 0 from the rest.
enum class Error {
    BadSignature = 1,
    BadRequest = 2,
    UnknownPlayer = 3,
    NotFound = 4,
    NotAllowed = 5,
};

class Refusal : public std::runtime_error {
public:
    Refusal(Error error, const std::string& reason) : std::runtime_error(reason), error_(error) {}

    Error error() const { return error_; }

private:
    Error error_;
};

inline void require(bool condition, Error error, const char* reason) {
    if (!condition)
        throw Refusal(error, reason);
}

} // namespace server
