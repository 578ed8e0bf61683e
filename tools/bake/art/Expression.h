// The little language between {{ and }} in a drawing. docs/content.md describes it.
#pragma once

#include "bake/Language.h"
#include "bake/art/Palette.h"

namespace bake {

/// Every value is a text; arithmetic reads it as a number.
using Parameters = std::map<std::string, std::string>;

struct Scope {
    Parameters parameters;
    const Palette& palette;
    const Language& language;
};

/// `text` with each {{expression}} replaced by its value. Throws std::invalid_argument for a mistake.
std::string substitute(std::string_view text, const Scope& scope);

/// Throws std::invalid_argument for what is no number.
double toNumber(const std::string& value);

inline bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false";
}

} // namespace bake
