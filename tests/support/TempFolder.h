// A folder for one test, removed afterwards with everything in it.
#pragma once

#include "drive/ScratchFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

class TempFolder {
public:
    TempFolder();

    const std::string& path() const { return folder_.path(); }
    std::string path(std::string_view name) const;

    /// Writes a file, making the folders in its name, and returns its full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    /// What stands directly in the folder, sorted.
    std::vector<std::string> names() const;

private:
    cliffhop::ScratchFolder folder_;
};

} // namespace support
