// The words of one line of a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

struct Word {
    std::string text;
    bool quoted = false;

    /// Nothing unless it is an unquoted, finite number.
    std::optional<double> number() const;
};

/// Splits at blanks, up to a "#" that starts a word. Double quotes keep blanks together; inside them a backslash
/// escapes the next character, and "\n" is a line feed. Nothing when a quote is left open.
[[nodiscard]] std::optional<std::vector<Word>> splitWords(std::string_view line);

/// `text` in quotes, as splitWords() reads it.
std::string inQuotes(std::string_view text);

} // namespace cliffhop
