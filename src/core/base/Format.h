// Fills printf-style patterns that come from content: localised texts, and table values such as "head_%d.png".
//
// It knows %d %i %u %f %s and %%, the flags 0 + -, a width, a precision, and positions such as %2$d. An argument of
// the wrong kind is converted and a missing one gives nothing; whatever else follows a % stays as it is.
#pragma once

#include "core/base/MyInt.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cliffhop {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(MyInt number) : FormatArgument(number.value()) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string fillPattern(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return fillPattern(pattern, arguments);
}

} // namespace cliffhop
