// Counting and cutting UTF-8 by characters. A byte that is not part of a valid sequence counts as one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Invalid bytes become kReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
/// All of `text` when it has no more than `count`.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace engine
