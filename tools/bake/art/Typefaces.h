// The game's two typefaces. They are found by their files' names, below the system's font folder or the one that
// CLIFFHOP_FONTS names; each function throws when a file that it needs is not there.
#pragma once

#include <filesystem>
#include <string_view>

namespace bake {

inline constexpr std::string_view kLatinFamily = "Dosis";
/// Followed by " SC" or " JP".
inline constexpr std::string_view kCjkFamily = "Noto Sans CJK";

std::filesystem::path latinFontFile();

/// Gives the process a font configuration that holds the two files and no rule, so that neither the machine's other
/// fonts nor its settings reach the game. Call it before any text is set; later calls do nothing.
void useOnlyOurTypefaces();

} // namespace bake
