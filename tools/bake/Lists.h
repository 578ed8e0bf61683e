// Reading the TOML lists that most content is written in.
#pragma once

#include "bake/Job.h"
#include "bake/Language.h"

#include <toml++/toml.h>

namespace bake {

toml::table readList(const fs::path& file);

int lineOf(const toml::node& node);

/// Stops the build at the place where `node` is written.
[[noreturn]] void reject(const toml::node& node, const std::string& message);

struct ListEntry {
    std::string key;
    const toml::node& value;
};

/// The entries of a table in the order in which they are written.
std::vector<ListEntry> entriesOf(const toml::table& table);

/// A string as it stands, a number in its shortest form, a boolean as 1 or 0.
std::string textOf(const toml::node& value);

/// Either `{ en = …, cn = …, jp = … }` or one plain value that serves all three.
Translations translationsOf(const toml::node& value);

} // namespace bake
