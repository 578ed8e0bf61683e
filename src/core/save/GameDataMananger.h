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

    /// Opens the save or, failing that, its backup; what cannot be read is deleted. False when a damaged backup
    /// leaves only an empty document.
    bool openDataFile();
    /// Wherever this is cut short, the next start finds the old progress or the new.
    bool saveDataFile();

private:
    void rotateBackup();

    std::string savePath_;
    std::string backupPath_;
    std::string appId_;
    Timestamp lastRotation_;
};

inline GameDataMananger& saveStore() {
    return GameDataMananger::sharedGameDataMananger();
}

/// A stored time, kept within a range in which differences and dates mean something.
Timestamp toTimestamp(double seconds);

} // namespace cliffhop
