#include "core/save/GameDataMananger.h"

#include "core/app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr Timestamp kSecondsBetweenBackups = 10;

} // namespace

GameDataMananger& GameDataMananger::sharedGameDataMananger() {
    return service<GameDataMananger>();
}

GameDataMananger::GameDataMananger()
    : savePath_(files().writablePath("mdt.xml")),
      backupPath_(files().writablePath("mdt_bak.xml")),
      appId_(app().getAppID()),
      lastRotation_(wallClockSeconds()) {
    openDataFile();
}

GameDataMananger::~GameDataMananger() {
    if (hasChanges())
        saveDataFile();
}

bool GameDataMananger::openDataFile() {
    // A save that was cut short just after the rotation has left only the backup.
    if (fileExists(savePath_)) {
        if (openFileWithAppID(savePath_, appId_))
            return true;
        logLine("the save cannot be read: trying its backup");
        removeFile(savePath_);
    }
    if (openFileWithAppID(backupPath_, appId_))
        return true;
    logLine("the save's backup cannot be read: starting afresh");
    removeFile(backupPath_);
    createDefaultXMLDoc();
    return false;
}

bool GameDataMananger::saveDataFile() {
    rotateBackup();
    if (saveFileTo(savePath_))
        return true;
    logLine("the progress could not be saved to " + savePath_);
    return false;
}

void GameDataMananger::rotateBackup() {
    const Timestamp now = wallClockSeconds();
    if (now - lastRotation_ <= kSecondsBetweenBackups)
        return;
    lastRotation_ = now;
    if (fileExists(savePath_) && !renameFile(savePath_, backupPath_))
        logLine("the save's backup could not be renewed");
}

Timestamp toTimestamp(double seconds) {
    constexpr double kLimit = 1e12; // Some thirty thousand years.
    return static_cast<Timestamp>(std::clamp(seconds, -kLimit, kLimit));
}

} // namespace cliffhop
