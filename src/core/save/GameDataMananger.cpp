/*
 * Opens the player's save, falls back to its backup, and keeps either from being overwritten while
 * its content is in doubt. The constructor clears leftovers of interrupted writes and then opens;
 * a damaged file is moved aside before the next one is tried. Where a file cannot be opened or the
 * folder cannot be listed, refuse() sets unopened_, and saveDataFile() then writes nothing.
 * Otherwise a save first turns the previous file into the backup, at most once in a given
 * interval.
 */
#include "core/save/GameDataMananger.h"

#include "core/app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace cliffhop {
namespace {

constexpr Timestamp kSecondsBetweenBackups = 10;

/// A copy that keepAside() made, by its name.
struct KeptCopy {
    // The defaulted comparison follows the order of declaration, so moving these members changes
    // which copy counts as the latest.
    int series = 1;
    std::string stamp;
    std::string name;

    auto operator<=>(const KeptCopy&) const = default;
};

/// The copy of that name, if it is one: PREFIX, YYYYMMDD-HHMMSS, then nothing or -N for a series N from 2.
std::optional<KeptCopy> keptCopyNamed(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kStampForm = "00000000-000000";
    constexpr int kLastSeries = 999'999'999; // A larger number is no copy of the game's: its next one cannot overflow.
    if (!name.starts_with(prefix) || name.size() < prefix.size() + kStampForm.size())
        return std::nullopt;
    const std::string_view stamp = name.substr(prefix.size(), kStampForm.size());
    for (std::size_t index = 0; index < kStampForm.size(); ++index) {
        // Only the shape is checked, not whether the digits make a real date. The cast is needed
        // because isdigit() is undefined for negative char values.
        if (kStampForm[index] == '-' ? stamp[index] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[index])))
            return std::nullopt;
    }
    KeptCopy copy{.stamp = std::string(stamp), .name = std::string(name)};
    std::string_view series = name.substr(prefix.size() + kStampForm.size());
    // Without a suffix the copy belongs to series 1, the member's default.
    if (series.empty())
        return copy;
    // Each series has one spelling: "-2" is accepted, "-02" and a bare "-" are not, and "-1" fails
    // below because series 1 has no suffix.
    if (!series.starts_with("-") || series.size() < 2 || series[1] == '0')
        return std::nullopt;
    series.remove_prefix(1);
    const auto [end, failure] = std::from_chars(series.data(), series.data() + series.size(), copy.series);
    if (failure != std::errc() || end != series.data() + series.size() || copy.series < 2 || copy.series > kLastSeries)
        return std::nullopt;
    return copy;
}

std::string cannotList(const std::filesystem::path& folder, const std::error_code& error) {
    return fmt::format("cannot read the data folder {}: {}", folder.string(), error.message());
}

} // namespace

GameDataMananger& GameDataMananger::sharedGameDataMananger() {
    return service<GameDataMananger>();
}

// lastRotation_ starts at the present, so saves in the first ten seconds leave the backup of the
// previous run alone.
GameDataMananger::GameDataMananger()
    : savePath_(files().writablePath("mdt.xml")),
      backupPath_(files().writablePath("mdt_bak.xml")),
      appId_(app().getAppID()),
      lastRotation_(wallClockSeconds()) {
    std::error_code error;
    if (const int removed = removeLeftoverTemporaries(files().writableFolder(), error))
        logLine(fmt::format("removed {} files that interrupted writes had left", removed));
    if (error)
        refuse(cannotList(files().writableFolder(), error));
    else
        openDataFile();
}

GameDataMananger::~GameDataMananger() {
    // A run without changes writes nothing, and so does not rotate the backup either.
    if (hasChanges())
        saveDataFile();
}

bool GameDataMananger::openDataFile() {
    // A file that the player cannot open, as after a run under another account, holds progress all the same.
    unopened_.reset();
    // Both files are checked before either is opened, since a later rotation would rename the save
    // over a backup that could not be opened.
    for (const std::string* path : {&savePath_, &backupPath_}) {
        if (const auto why = whyUnreadable(*path)) {
            refuse(fmt::format("cannot open the saved progress {}: {}", *path, *why));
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
        // This must come before the backup is used: left in place, the damaged save would be
        // renamed over the good backup at the next rotation.
        if (auto failure = keepAside(savePath_, fmt::format("the damaged save {} cannot be read", savePath_))) {
            refuse(std::move(*failure));
            return false;
        }
        logLine("trying the save's backup");
    }
    if (openFileWithAppID(backupPath_, appId_)) {
        // A missing file also opens successfully, as an empty document; openedPath_ stays empty
        // then, which marks a new player.
        if (fileExists(backupPath_))
            openedPath_ = backupPath_;
        return true;
    }
    if (auto failure = keepAside(backupPath_, fmt::format("the damaged save {} cannot be read", backupPath_))) {
        refuse(std::move(*failure));
        return false;
    }
    logLine("starting afresh");
    // Clears whatever the failed reads left in the document, and makes it count as unchanged.
    createDefaultXMLDoc();
    return false;
}

// The game can go on with an empty document in memory. Clearing openedPath_ also makes
// keepOpenedFileAside() do nothing.
void GameDataMananger::refuse(std::string why) {
    unopened_ = std::move(why);
    openedPath_.clear();
    createDefaultXMLDoc();
}

void GameDataMananger::keepOpenedFileAside() {
    // The path is taken out first, so a second call finds nothing to move.
    const std::string path = std::exchange(openedPath_, {});
    if (path.empty())
        return;
    if (auto failure = keepAside(path, fmt::format("the save {} asks for a new player over its progress", path)))
        refuse(std::move(*failure));
}

std::optional<std::string> GameDataMananger::keepAside(const std::string& path, std::string_view what) {
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    const std::string prefix = file.filename().string() + ".damaged-";
    std::vector<KeptCopy> kept;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
        if (auto copy = keptCopyNamed(entries->path().filename().string(), prefix))
            kept.push_back(std::move(*copy));
    }
    // A failed step also turns the iterator into the end, so only this check tells an incomplete
    // listing from a finished one.
    if (error)
        return cannotList(folder, error);
    // Oldest first; the choice of the series and the removal below both rely on it.
    std::ranges::sort(kept);

    const DateTime now;
    KeptCopy copy{.stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(),
                                       now.local().tm_hour, now.local().tm_min, now.local().tm_sec)};
    // The stamps have a fixed width, so they compare as text in order of time. If the latest copy
    // is of 12:00:05 in series 1, one made at 12:00:05 or, with the clock set back, at 11:59:00
    // gets series 2, while one made at 12:00:06 stays in series 1.
    if (!kept.empty())
        copy.series = kept.back().series + (kept.back().stamp >= copy.stamp ? 1 : 0);
    copy.name = prefix + copy.stamp + (copy.series > 1 ? fmt::format("-{}", copy.series) : "");
    const std::string target = folder / copy.name;
    if (!renameFile(path, target)) {
        logLine(fmt::format("{}, nor moved aside: {}", what, std::strerror(errno)));
        return std::nullopt;
    }
    logLine(fmt::format("{}: kept as {}", what, target));

    // The one just kept sorts after all the others.
    kept.push_back(std::move(copy));
    // With five copies, indexes 0 and 1 go and three stay. Adding on the left avoids an unsigned
    // subtraction that would wrap with fewer than three.
    for (std::size_t index = 0; index + kDamagedKept < kept.size(); ++index)
        removeFile(folder / kept[index].name);
    return std::nullopt;
}

bool GameDataMananger::saveDataFile() {
    if (unopened_)
        return false;
    rotateBackup();
    // Cleared so that a failure without a system error is not logged with an older one's text; it
    // is copied below before logging can change it.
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
    // With the last rotation at 100, a save at 110 replaces only the main file, and one at 111
    // rotates first. A clock set back holds rotation off until it has passed the old time again.
    if (now - lastRotation_ <= kSecondsBetweenBackups)
        return;
    // Set even when the rename fails, so the next attempt waits as well.
    lastRotation_ = now;
    if (fileExists(savePath_) && !renameFile(savePath_, backupPath_))
        logLine("the save's backup could not be renewed");
}

Timestamp toTimestamp(double seconds) {
    constexpr double kLimit = 1e12; // Some thirty thousand years.
    // Clamped before the cast, because converting a double beyond the integer's range is
    // undefined; 5e12 becomes 1e12.
    return static_cast<Timestamp>(std::clamp(seconds, -kLimit, kLimit));
}

} // namespace cliffhop
