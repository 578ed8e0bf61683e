// Reading the TOML of recipes and scores, so that each mistake is reported with its file and line.
#pragma once

#include "bake/Job.h"

#include <toml++/toml.h>

#include <initializer_list>
#include <optional>

namespace bake::sound {

toml::table readToml(const fs::path& file);

/// Throws a ContentError that points at the node.
[[noreturn]] void reject(const toml::node& node, const std::string& message);

const toml::table& asTable(const toml::node& node);
const std::string& asText(const toml::node& node);
double asNumber(const toml::node& node, double lowest, double highest);

const toml::node& required(const toml::table& table, std::string_view key);
double numberOr(const toml::table& table, std::string_view key, double fallback, double lowest, double highest);
void allowOnly(const toml::table& table, std::initializer_list<std::string_view> keys);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The MIDI key of a name such as "C4" (60), "F#3" or "Bb5".
std::optional<int> keyNamed(std::string_view name);

} // namespace bake::sound
