/*
 * Cuts a script line into words and writes text back in the quoting it reads. splitWords() keeps
 * one view of what is left of the line; takeQuoted() and takePlain() each take a word off its
 * front, so a pass starts where the last one ended. A quote left open voids the whole line.
 */
#include "drive/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cliffhop {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes a quoted word off the front of `line`.
std::optional<Word> takeQuoted(std::string_view& line) {
    Word word{.quoted = true};
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        // Steps onto the escaped character, so that an escaped quote does not end the word. A
        // backslash at the very end escapes nothing, and the quote then counts as open.
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        i += escaped;
        word.text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    return std::nullopt;
}

Word takePlain(std::string_view& line) {
    const std::string_view text = line.substr(0, line.find_first_of(kBlanks));
    line.remove_prefix(text.size());
    return {std::string(text)};
}

} // namespace

std::optional<double> Word::number() const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars() stops at the first character that does not fit, so "12px" fails the test of the
    // end. It also reads "inf", which only the last test refuses.
    if (quoted || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::vector<Word>> splitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // On a line of blanks the search gives npos, which is more than remove_prefix() may take.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#')
            return words;
        std::optional<Word> word = line.front() == '"' ? takeQuoted(line) : takePlain(line);
        if (!word)
            return std::nullopt;
        words.push_back(std::move(*word));
    }
}

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\' || character == '\n')
            result += '\\';
        result += character == '\n' ? 'n' : character;
    }
    return result + '"';
}

} // namespace cliffhop
