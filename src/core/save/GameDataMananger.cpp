#include "core/save/GameDataMananger.h"

#include "core/app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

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
    if (const int removed = removeLeftoverTemporaries(files().writableFolder()))
        logLine(fmt::format("removed {} files that interrupted writes had left", removed));
    openDataFile();
}

GameDataMananger::~GameDataMananger() {
    if (hasChanges())
        saveDataFile();
}

bool GameDataMananger::openDataFile() {
    // A file that the player cannot open, as after a run under another account, holds progress all the same.
    unopened_.reset();
    for (const std::string* path : {&savePath_, &backupPath_}) {
        if (const auto why = whyUnreadable(*path)) {
            unopened_ = fmt::format("cannot open the saved progress {}: {}", *path, *why);
            createDefaultXMLDoc();
            return false;
        }
    }
    openedPath_.clear();
    // A save that was cut short just after the rotation has left only the backup.
    if (fileExists(savePath_)) {
        if (openFileWithAppID(savePath_, appId_)) {
            openedPath_ = savePath_;
            return true;
        }
        keepAside(savePath_, fmt::format("the damaged save {} cannot be read", savePath_));
        logLine("trying the save's backup");
    }
    if (openFileWithAppID(backupPath_, appId_)) {
        if (fileExists(backupPath_))
            openedPath_ = backupPath_;
        return true;
    }
    keepAside(backupPath_, fmt::format("the damaged save {} cannot be read", backupPath_));
    logLine("starting afresh");
    createDefaultXMLDoc();
    return false;
}

void GameDataMananger::keepOpenedFileAside() {
    if (const std::string path = std::exchange(openedPath_, {}); !path.empty())
        keepAside(path, fmt::format("the save {} asks for a new player over its progress", path));
}

void GameDataMananger::keepAside(const std::string& path, std::string_view what) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".damaged-";
    const DateTime now;
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(),
                                          now.local().tm_hour, now.local().tm_min, now.local().tm_sec);
    std::string aside = fmt::format("{}{}", prefix, stamp);
    for (int count = 2; std::filesystem::exists(file.parent_path() / aside); ++count)
        aside = fmt::format("{}{}-{}", prefix, stamp, count);
    const std::string target = file.parent_path() / aside;
    if (!renameFile(path, target)) {
        logLine(fmt::format("{}, nor moved aside: {}", what, std::strerror(errno)));
        return;
    }
    logLine(fmt::format("{}: kept as {}", what, target));

    // The one just kept stays, even beside copies that a clock set wrong dated later; of the others, the latest.
    std::vector<std::string> earlier;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (const std::string name = entry.path().filename(); name.starts_with(prefix) && name != aside)
            earlier.push_back(name);
    }
    // Dated names sort by their dates.
    std::ranges::sort(earlier);
    for (std::size_t index = 0; index + kDamagedKept < earlier.size() + 1; ++index)
        removeFile(file.parent_path() / earlier[index]);
}

bool GameDataMananger::saveDataFile() {
    if (unopened_)
        return false;
    rotateBackup();
    errno = 0;
    if (saveFileTo(savePath_))
        return true;
    const int error = errno;
    logLine(fmt::format("the progress could not be saved to {}: {}", savePath_,
                        error ? std::strerror(error) : "the archive could not be made"));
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
