/*
 * Reads TOML values and checks them, so that callers get either a usable value or a ContentError.
 * The checks on nodes all end in reject, which takes the file and line from the node itself. Two
 * helpers work on plain text: split cuts it into pieces, and keyNamed turns a note name into a
 * number or nothing.
 */
#include "bake/sound/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::sound {

toml::table readToml(const fs::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        // The parser's own exception is translated, so that syntax errors look like all other
        // content errors.
        throw ContentError(file, static_cast<int>(error.source().begin.line), std::string(error.description()));
    }
}

void reject(const toml::node& node, const std::string& message) {
    const toml::source_region& source = node.source();
    throw ContentError(source.path ? *source.path : "", static_cast<int>(source.begin.line), message);
}

const toml::table& asTable(const toml::node& node) {
    if (!node.is_table())
        reject(node, "expected a table");
    return *node.as_table();
}

const std::string& asText(const toml::node& node) {
    if (!node.is_string())
        reject(node, "expected a text");
    return node.as_string()->get();
}

double asNumber(const toml::node& node, double lowest, double highest) {
    const std::optional<double> number = node.value<double>();
    // The range test is written as a negation so that NaN, for which both comparisons are false,
    // is rejected too.
    if (!number || !(*number >= lowest && *number <= highest))
        reject(node, fmt::format("expected a number from {} to {}", lowest, highest));
    return *number;
}

const toml::node& required(const toml::table& table, std::string_view key) {
    // A missing key has no line of its own, so the error points at the table.
    if (!table.contains(key))
        reject(table, fmt::format("'{}' is missing", key));
    return *table.get(key);
}

// Only an absent key yields the fallback, which is not checked against the range. A value of the
// wrong type is an error.
double numberOr(const toml::table& table, std::string_view key, double fallback, double lowest, double highest) {
    const toml::node* node = table.get(key);
    return node ? asNumber(*node, lowest, highest) : fallback;
}

void allowOnly(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, node] : table) {
        if (std::ranges::find(keys, key.str()) == keys.end())
            reject(node, fmt::format("unknown key '{}'", key.str()));
    }
}

// The pieces are views into the text, which must outlive them. At the last piece the end is npos:
// substr stops at the end of the text, and the next search finds nothing, which ends the loop.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<int> keyNamed(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8')
        return std::nullopt;
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (!accidental.empty() && accidental != "#" && accidental != "b")
        return std::nullopt;
    // Each letter's position in this string is its distance from C in semitones, so F gives 5.
    // "F#3" becomes 12 * 4 + 5 + 1 = 54.
    const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    return 12 * (name.back() - '0' + 1) + semitone + (accidental == "#") - (accidental == "b");
}

} // namespace bake::sound
