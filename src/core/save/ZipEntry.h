// The bytes of one zip entry as they lie in the archive: deflated, then encrypted with the traditional zip cipher.
// The system's minizip is built without encryption, so it only frames the entries and this file fills them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cliffhop::zip_entry {

inline constexpr int kLevel = 9;
inline constexpr int kWindowBits = 15;
inline constexpr int kMemoryLevel = 8;

std::uint32_t checksum(std::string_view data);

[[nodiscard]] std::optional<std::string> deflateBytes(std::string_view data);
/// Nothing unless the stream is whole and unpacks to exactly `size` bytes.
[[nodiscard]] std::optional<std::string> inflateBytes(std::string_view packed, std::size_t size);

/// `crc` is the checksum of the data before it was deflated.
std::string encrypt(std::string_view packed, std::string_view password, std::uint32_t crc);
/// A wrong password gives wrong bytes, which only the checksum tells for certain.
std::string decrypt(std::string_view sealed, std::string_view password);

} // namespace cliffhop::zip_entry
