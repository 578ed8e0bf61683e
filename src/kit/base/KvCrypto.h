// The MD5 digest, which names cached pictures and signs what goes to the web service.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>

namespace cliffhop::KvCrypto {

/// The 16 raw bytes.
std::string MD5(std::string_view bytes);
/// The same as 32 lower-case hexadecimal digits.
std::string hexMD5(std::string_view bytes);

} // namespace cliffhop::KvCrypto
