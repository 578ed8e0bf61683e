// The save store: typed values by key, kept as "mdt.xml" in the writable folder with the generation before it as
// "mdt_bak.xml". The archives' password is the application id. Nothing reaches the disk before saveDataFile().
#pragma once

#include "core/base/DateTime.h"
#include "core/save/GameDataOperate.h"

namespace cliffhop {

class GameDataMananger : private GameDataOperate {
public:
    static GameDataMananger& sharedGameDataMananger();

    /// Opens the save.
    GameDataMananger();
    /// Saves what has not been saved.
    ~GameDataMananger();

    using KeyValueDocument::getBoolForKey;
    using KeyValueDocument::getDoubleForKey;
    using KeyValueDocument::getFloatForKey;
    using KeyValueDocument::getIntegerForKey;
    using KeyValueDocument::getStringForKey;

    using KeyValueDocument::setBoolForKey;
    using KeyValueDocument::setDoubleForKey;
    using KeyValueDocument::setFloatForKey;
    using KeyValueDocument::setIntegerForKey;
    using KeyValueDocument::setStringForKey;

    /// When the save that was opened had been written, or 0 when there was none.
    Timestamp openedSaveTime() const { return openedFileTime(); }

    /// The damaged saves kept aside of each of the two files.
    static constexpr int kDamagedKept = 3;

    /// Opens the save or, failing that, its backup; a damaged one is kept aside under a dated name. False when a
    /// damaged backup leaves only an empty document, or when one of the two cannot be opened at all.
    bool openDataFile();
    /// Wherever this is cut short, the next start finds the old progress or the new. Writes nothing while
    /// unopenedFile() says something.
    bool saveDataFile();

    /// Which file stood there but could not be opened, and why; the store leaves both files alone then.
    const std::optional<std::string>& unopenedFile() const { return unopened_; }

    /// Moves the file that was opened out of the way as a damaged one is kept, before a new player is saved over the
    /// progress that it holds.
    void keepOpenedFileAside();

private:
    void rotateBackup();
    /// Moves a file out of the way under a dated name; `what` says in the log what it is and why.
    void keepAside(const std::string& path, std::string_view what);

    std::string savePath_;
    std::string backupPath_;
    /// The file whose document is open; empty for a new one.
    std::string openedPath_;
    std::string appId_;
    Timestamp lastRotation_;
    std::optional<std::string> unopened_;
};

inline GameDataMananger& saveStore() {
    return GameDataMananger::sharedGameDataMananger();
}

/// A stored time, kept within a range in which differences and dates mean something.
Timestamp toTimestamp(double seconds);

} // namespace cliffhop
