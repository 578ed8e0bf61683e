// The characters that a player's name and an exchange code are made of. The game's text fields take no others, the
// game keeps names by this rule, and the server keeps the names that requests bring by it too, so that every game can
// draw every name it is sent. It includes nothing of the game: the server includes it as well.
#pragma once

#include <string>
#include <string_view>

namespace cliffhop {

/// An ASCII letter or digit: what a name keeps.
constexpr bool isNameCharacter(char32_t character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

/// What a code keeps: what a name keeps, '-' and '_'.
constexpr bool isExchangeCodeCharacter(char32_t character) {
    return isNameCharacter(character) || character == '-' || character == '_';
}

/// Of the first 16 bytes of the name, the characters that a name keeps, in order and at most 8 of them; "Player" when
/// none is left.
inline std::string keptPlayerName(std::string_view name) {
    std::string kept(name.substr(0, 16));
    std::erase_if(kept, [](char c) { return !isNameCharacter(static_cast<unsigned char>(c)); });
    return kept.empty() ? "Player" : kept.substr(0, 8);
}

} // namespace cliffhop
