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
    /// damaged backup leaves only an empty document, when one of the two cannot be opened at all, or when the data
    /// folder cannot be listed to keep a damaged one aside.
    bool openDataFile();
    /// Wherever this is cut short, the next start finds the old progress or the new. Writes nothing while
    /// unopenedFile() says something.
    bool saveDataFile();

    /// Which file stood there but could not be opened, or that the data folder could not be listed, and why; the
    /// store leaves both files alone then.
    const std::optional<std::string>& unopenedFile() const { return unopened_; }

    /// Moves the file that was opened out of the way as a damaged one is kept, before a new player is saved over the
    /// progress that it holds. Afterwards unopenedFile() tells whether the data folder could not be listed.
    void keepOpenedFileAside();

private:
    void rotateBackup();
    /// Moves a file out of the way as FILE.damaged-YYYYMMDD-HHMMSS, or with -N after it from the second copy of a
    /// series, and keeps only the latest copies; `what` says in the log what it is and why. The copies sort by their
    /// series, then by their date; a copy whose date would not sort after the latest one's starts the next series, so
    /// that a clock set back or two copies within a second keep them in the order of keeping. Fails, and touches
    /// nothing, when the folder cannot be listed.
    [[nodiscard]] std::optional<std::string> keepAside(const std::string& path, std::string_view what);
    /// Leaves both files alone for the rest of the run.
    void refuse(std::string why);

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
