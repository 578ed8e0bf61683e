// What a data table names has to exist: its pictures, sheets, texts, items, tracks, stages, motorbikes and riders.
#pragma once

#include "bake/Job.h"

#include <toml++/toml.h>

#include <map>
#include <optional>
#include <set>

namespace bake {

/// What the rest of the content makes, that a table may name.
struct ContentNames {
    std::set<std::string> pictures;             ///< With ".png": the frames of every sheet, and the picture files.
    std::set<std::string> sheets;               ///< Without ".plist".
    std::optional<std::set<std::string>> texts; ///< The keys of the interface's string tables, unless unreadable.
    std::set<std::string> tracks;               ///< As the game asks for them, such as "1_04.xml".
};

/// The tables by name, such as "md". One that could not be read is empty: whatever names it goes unchecked, and its
/// own job reports the mistake. One that does not exist is an empty list, in which nothing can be found.
using TableLists = std::map<std::string, std::optional<toml::table>>;

/// Stops the build at the first place in `table`, the list of the table called `name`, that names something missing,
/// and at a lucky wheel that does not have five prizes whose chances add up to 100.
void checkTable(const std::string& name, const toml::table& table, const TableLists& tables, const ContentNames& names);

} // namespace bake
