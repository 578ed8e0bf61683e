// The ids in SVG that the composer has written, and the references to them.
#pragma once

#include <set>
#include <string>

namespace bake {

/// Renames the ids that `svg` defines, so that they cannot clash with those of the drawing around it.
std::string prefixIds(const std::string& svg, const std::string& prefix);

std::set<std::string> undefinedIds(const std::string& svg);

} // namespace bake
