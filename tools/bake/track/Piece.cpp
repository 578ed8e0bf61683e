/*
 * Turns the text of a track into pieces and hands out their parameters as checked values.
 * parsePieces splits the source into lines, and the constructor splits a line into a name and its
 * pairs. The accessors look values up through find, which also marks them as read. rejectUnread
 * relies on those marks, so it belongs after the code that builds the piece.
 */
#include "bake/track/Piece.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace bake::track {

Piece::Piece(fs::path file, int line, const std::string& text) : file_(std::move(file)), line_(line) {
    // Words are parted by white space, so a value cannot contain any. The first '=' ends the key:
    // "a=b=c" gives the value "b=c".
    std::istringstream words(text);
    words >> name_;
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
            fail(fmt::format("expected key=value, found '{}'", word));
        const std::string key = word.substr(0, equals);
        if (std::ranges::count(parameters_, key, &Parameter::key) > 0)
            fail(fmt::format("'{}' is given twice", key));
        parameters_.push_back({key, word.substr(equals + 1)});
    }
}

const std::string* Piece::find(std::string_view key) const {
    const auto found = std::ranges::find(parameters_, key, &Parameter::key);
    if (found == parameters_.end())
        return nullptr;
    // `read` is mutable, which lets the const accessors record that a key is known.
    found->read = true;
    return &found->value;
}

std::string Piece::word(std::string_view key) const {
    const std::string* value = find(key);
    if (!value)
        fail(fmt::format("'{}' is missing", key));
    return *value;
}

double Piece::number(std::string_view key, Range range, std::optional<double> fallback) const {
    // The fallback is returned without a range check, so it is up to the caller to give a fitting
    // one.
    if (fallback && !find(key))
        return *fallback;
    const std::string text = word(key);
    const char* const last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Comparing with `last` refuses trailing text such as "12px". The negated range test also
    // refuses NaN, for which every comparison is false.
    if (error != std::errc() || end != last || !(value >= range.low && value <= range.high))
        fail(fmt::format("'{}' must be a number from {:g} to {:g}, not '{}'", key, range.low, range.high, text));
    return value;
}

int Piece::whole(std::string_view key, Range range, std::optional<int> fallback) const {
    const double value = number(key, range, fallback);
    // The value is judged, not its spelling: "1e1" passes as 10 and 2.5 fails.
    if (value != std::floor(value))
        fail(fmt::format("'{}' must be a whole number", key));
    return static_cast<int>(value);
}

std::string Piece::choice(std::string_view key, std::initializer_list<std::string_view> options) const {
    const std::string* value = find(key);
    // `options` must not be empty, since its first entry is read here.
    if (!value)
        return std::string(*options.begin());
    if (std::ranges::find(options, *value) == options.end())
        fail(fmt::format("'{}' must be one of {}, not '{}'", key, fmt::join(options, ", "), *value));
    return *value;
}

void Piece::rejectUnread() const {
    for (const Parameter& parameter : parameters_) {
        if (!parameter.read)
            fail(fmt::format("there is no parameter '{}'", parameter.key));
    }
}

void Piece::fail(const std::string& message) const {
    throw ContentError(file_, line_, name_ + ": " + message);
}

std::vector<Piece> parsePieces(const fs::path& file, const std::string& source) {
    std::vector<Piece> pieces;
    std::istringstream lines(source);
    std::string text;
    // Blank and comment lines are counted too, so messages show the line number of the source.
    for (int line = 1; std::getline(lines, text); ++line) {
        text = text.substr(0, text.find('#'));
        // The '\r' makes an empty line with a Windows line ending count as blank.
        if (text.find_first_not_of(" \t\r") != std::string::npos)
            pieces.emplace_back(file, line, text);
    }
    return pieces;
}

} // namespace bake::track
