// The string tables: strings/tips.toml becomes St*.plist, every other list in strings/ goes into Rc*.plist.
#pragma once

#include "bake/Job.h"
#include "bake/Language.h"

#include <map>

namespace bake {

using Strings = std::map<std::string, Translations>;

/// The lists of the Rc tables, and those of the St tables.
std::vector<fs::path> textLists(const fs::path& content);
std::vector<fs::path> tipLists(const fs::path& content);

/// The texts of `lists`. Refuses a key that is given twice, and translations that take different format arguments.
Strings readStrings(const std::vector<fs::path>& lists);

void planStrings(const fs::path& content, Jobs& jobs);

} // namespace bake
