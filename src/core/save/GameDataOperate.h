// A key-value document that is kept in a password-protected zip archive.
#pragma once

#include "core/base/DateTime.h"
#include "kit/base/KeyValueDocument.h"

namespace cliffhop {

class GameDataOperate : public KeyValueDocument {
public:
    /// Remembers the path and the password. A file that does not exist opens as an empty document.
    [[nodiscard]] bool openFileWithAppID(const std::string& path, const std::string& password);
    /// Fails unless the file is an archive that holds a document.
    [[nodiscard]] bool openXMLFile(const std::string& path);
    void createDefaultXMLDoc();

    /// Remembers the path and flushes.
    [[nodiscard]] bool saveFileTo(const std::string& path);
    /// Replaces the file with the whole document, or fails and leaves it as it was.
    [[nodiscard]] bool flush();
    /// Whether the document differs from what was last opened or saved.
    bool hasChanges() const { return print() != savedText_; }
    /// When the file that was opened had been written, or 0 for a new document.
    Timestamp openedFileTime() const { return openedFileTime_; }

private:
    std::string path_;
    std::string password_;
    std::string savedText_ = print();
    Timestamp openedFileTime_ = 0;
};

} // namespace cliffhop
