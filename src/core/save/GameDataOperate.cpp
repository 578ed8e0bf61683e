/*
 * Moves a key-value document between memory and a password-protected archive. Opening through
 * openFileWithAppID() sets the password that later saves use, and savedText_ holds the text that
 * hasChanges() compares with.
 */
#include "core/save/GameDataOperate.h"

#include "core/save/zipUtility.h"
#include "engine/files/Files.h"

namespace cliffhop {

bool GameDataOperate::openFileWithAppID(const std::string& path, const std::string& password) {
    path_ = path;
    password_ = password;
    if (fileExists(path))
        return openXMLFile(path);
    createDefaultXMLDoc();
    return true;
}

bool GameDataOperate::openXMLFile(const std::string& path) {
    const bool opened = parse(unpackZip(path, password_).value_or(""));
    // Printed anew rather than kept as read, so differences in formatting alone do not count as
    // changes.
    savedText_ = print();
    const auto written = opened ? lastEntryDate(path) : std::nullopt;
    openedFileTime_ = written ? DateTime(*written).seconds() : 0;
    return opened;
}

void GameDataOperate::createDefaultXMLDoc() {
    clear();
    savedText_ = print();
    openedFileTime_ = 0;
}

bool GameDataOperate::saveFileTo(const std::string& path) {
    path_ = path;
    return flush();
}

bool GameDataOperate::flush() {
    std::string text = print();
    if (!packZip(path_, text, password_))
        return false;
    // Updated only after the archive is written, so a failed save leaves its changes pending.
    savedText_ = std::move(text);
    return true;
}

} // namespace cliffhop
