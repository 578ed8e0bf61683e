// One line of a track's source: a name and its `key=value` parameters.
#pragma once

#include "bake/Job.h"

#include <initializer_list>
#include <optional>

namespace bake::track {

struct Range {
    double low;
    double high;
};

/// Every accessor throws a ContentError with the piece's line when the value is missing or unfit.
class Piece {
public:
    Piece(fs::path file, int line, const std::string& text);

    const std::string& name() const { return name_; }

    double number(std::string_view key, Range range, std::optional<double> fallback = {}) const;
    int whole(std::string_view key, Range range, std::optional<int> fallback = {}) const;
    std::string word(std::string_view key) const;
    /// The first option is the default.
    std::string choice(std::string_view key, std::initializer_list<std::string_view> options) const;

    /// A parameter that nothing has asked for is a spelling mistake.
    void rejectUnread() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    struct Parameter {
        std::string key;
        std::string value;
        mutable bool read = false;
    };

    const std::string* find(std::string_view key) const;

    fs::path file_;
    int line_;
    std::string name_;
    std::vector<Parameter> parameters_;
};

/// The pieces of `source`, less blank lines and `#` comments. `file` is for messages.
std::vector<Piece> parsePieces(const fs::path& file, const std::string& source);

} // namespace bake::track
