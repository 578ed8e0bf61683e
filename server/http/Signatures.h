// The two proofs that a request comes from a game which has the deployment's keys.
#pragma once

#include <optional>
#include <string_view>

namespace server {

/// A checksum is the middle 16 upper-case hexadecimal digits of the MD5 of the key and the body.
bool hasChecksum(std::string_view body, std::string_view checksum, std::string_view key);

/// An upload ends with the MD5 of its record and the key. Returns the record if that tag is right.
std::optional<std::string_view> untag(std::string_view upload, std::string_view key);

} // namespace server
