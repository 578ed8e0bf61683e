/*
 * Reads, writes and lists files by their names within one scratch folder. Failing to make the
 * folder or to write a file throws, so a test does not go on without its files.
 */
#include "support/TempFolder.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    if (path().empty())
        throw std::runtime_error("cannot make a temporary folder");
}

std::string TempFolder::path(std::string_view name) const {
    return fs::path(path()) / name;
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    if (!(std::ofstream(file, std::ios::binary) << bytes))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return engine::readFile(path(name)).value_or("");
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path()))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, and sorting makes the result the same on every
    // machine.
    std::ranges::sort(names);
    return names;
}

} // namespace support
