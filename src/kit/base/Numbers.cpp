/*
 * Parses through the widest type first and narrows afterwards, so that the narrow versions share
 * one clamp.
 */
#include "kit/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace cliffhop {
namespace {

template <class Narrow, class Wide>
Narrow clampTo(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    // Clamped while still wide, because casting an out-of-range double to int is undefined. NaN
    // must be sorted out before.
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

} // namespace

int toInt(std::string_view text) {
    return clampTo<int>(toInt64(text));
}

std::int64_t toInt64(std::string_view text) {
    // The copy supplies the terminating zero that a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

double do_strtod(std::string_view text) {
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Overflow counts as infinite too: "1e999" gives 0, not the largest double.
    return std::isfinite(value) ? value : 0;
}

float toFloat(std::string_view text) {
    return clampTo<float>(do_strtod(text));
}

int truncateToInt(double value) {
    return std::isnan(value) ? 0 : clampTo<int>(value);
}

int saturatingAdd(int a, int b) {
    return clampTo<int>(std::int64_t{a} + b);
}

} // namespace cliffhop
