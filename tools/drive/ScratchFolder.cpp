/*
 * Makes a uniquely named folder among the system's temporary files and deletes it on destruction.
 */
#include "drive/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace cliffhop {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    path_ = std::filesystem::temp_directory_path(error) / "cliffhop-XXXXXX";
    // mkdtemp writes the final name into path_ itself.
    if (error || !mkdtemp(path_.data()))
        path_.clear();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace cliffhop
