// The body of a request to the web service: one compact JSON object, its members in the order added.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>

namespace cliffhop {

class RequestBody {
public:
    RequestBody& number(std::string_view name, int value);
    RequestBody& text(std::string_view name, std::string_view value);
    RequestBody& flag(std::string_view name, bool value);

    std::string json() const { return "{" + members_ + "}"; }

private:
    RequestBody& add(std::string_view name, std::string_view json);

    std::string members_;
};

} // namespace cliffhop
