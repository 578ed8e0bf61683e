#include "desktop/DataFolderLock.h"

#include "engine/base/Log.h"
#include "kit/base/Namespace.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cliffhop {

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<std::string> DataFolderLock::take(const std::string& dataFolder) {
    // The folder itself, which cannot be deleted from under a running game as a file in it could. Not inherited by
    // the programs that the game starts, such as a browser, which may outlive it.
    const int descriptor = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        const bool denied = error == EACCES || error == EPERM;
        return fmt::format("cannot lock the data folder {}: {}{}", dataFolder, std::strerror(error),
                           denied ? "; mend its owner or permissions so that your account can read it" : "");
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return fmt::format("another copy of the game is playing on the data folder {}", dataFolder);
        // A file system without locks should not keep the player from playing.
        logLine(fmt::format("cannot lock the data folder {}: {}", dataFolder, std::strerror(error)));
        return std::nullopt;
    }
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = descriptor;
    return std::nullopt;
}

} // namespace cliffhop
