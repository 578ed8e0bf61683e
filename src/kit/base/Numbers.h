// Numbers out of text, as the C library's atoi and strtod read them, but defined for every input: leading blanks and
// a sign are taken, the first foreign character ends the number, and no digits give 0.
#pragma once

#include "kit/base/Namespace.h"

#include <cstdint>
#include <string_view>

namespace cliffhop {

/// A number too large for its type stops at the type's limit.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);

/// Always finite: "inf" and "nan" give 0.
double do_strtod(std::string_view text);
float toFloat(std::string_view text);

/// Truncates toward zero and stops at the limits of int; what is not a number gives 0.
int truncateToInt(double value);
/// a + b, stopping at the limits of int.
int saturatingAdd(int a, int b);

} // namespace cliffhop
