// A new, empty folder that is removed with everything in it.
#pragma once

#include <string>

namespace cliffhop {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    /// Empty when none could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace cliffhop
