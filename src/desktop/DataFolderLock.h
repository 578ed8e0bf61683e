// Keeps a second copy of the game off a data folder that one is playing on.
#pragma once

#include <optional>
#include <string>

namespace cliffhop {

/// Holds a data folder for as long as it lives, so that a second copy of the game does not play on it and write over
/// the first one's progress. The system lets go when the process ends, however it ends.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Takes the folder, which must exist; or says in one line why it cannot.
    [[nodiscard]] std::optional<std::string> take(const std::string& dataFolder);

private:
    int descriptor_ = -1;
};

} // namespace cliffhop
