// The game's three languages, and texts that exist in each.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bake {

struct Language {
    size_t index;
    std::string_view code;   ///< As written in the content.
    std::string_view suffix; ///< Of its pictures and string tables.
};

inline constexpr std::array<Language, 3> kLanguages{{{0, "en", ""}, {1, "cn", "_cn"}, {2, "jp", "_jp"}}};
inline constexpr const Language& kEnglish = kLanguages[0];

using Translations = std::array<std::string, kLanguages.size()>;

} // namespace bake
