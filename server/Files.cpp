/*
 * Loads files whole into memory and parses them as TOML, with readOptionalToml built on readToml
 * and that on readFile.
 */
#include "server/Files.h"

#include <fmt/core.h>

#include <fstream>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so an open stream alone does not prove a
    // file.
    if (!file || !std::filesystem::is_regular_file(path))
        return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

toml::table readToml(const std::filesystem::path& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    try {
        return toml::parse(*text);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: not valid TOML", path.string(), error.source().begin.line));
    }
}

toml::table readOptionalToml(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? readToml(path) : toml::table{};
}

} // namespace server
