// Reading the settings and the files of the data folder.
#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <optional>
#include <string>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Throws if the file is missing or malformed. The message quotes nothing from it, for it may hold keys or codes.
toml::table readToml(const std::filesystem::path& path);

/// An empty table if there is no such file.
toml::table readOptionalToml(const std::filesystem::path& path);

} // namespace server
