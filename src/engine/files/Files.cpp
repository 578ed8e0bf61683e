/*
 * Resolves asset names to full paths, and reads and writes whole files. Lookups go through the
 * current engine's configuration, so they need a running engine: the search folders are tried in
 * order, then the asset folder itself. Writing goes to a temporary file beside the target, which
 * is synced and then renamed over it. A process that dies in between leaves its temporary behind,
 * and removeLeftoverTemporaries() collects it by the process id in its name.
 */
#include "engine/files/Files.h"

#include "engine/Engine.h"
#include "engine/base/Service.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// Owns one open file and closes it on every way out of a function. Opening can fail, so callers
// check isOpen() first.
class Descriptor {
public:
    // O_CLOEXEC keeps the file from leaking into programs started by this one. The mode counts
    // only when O_CREAT makes a file, and the umask narrows it.
    Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen())
        return false;
    while (!bytes.empty()) {
        // One call may write just part of the data, so the loop drops what was taken and goes on.
        // An interrupting signal is no failure and the write is tried again.
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    // Synced before the caller renames, so that after a crash the final name does not stand for
    // data that never reached the disk.
    return ::fsync(file.get()) == 0;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

// Path "save.dat" and process 4711 give "save.dat.4711.tmp". It lies in the target's folder, as a
// rename cannot cross file systems.
std::string temporaryFor(const std::string& path, pid_t writer) {
    return fmt::format("{}.{}{}", path, writer, kTemporarySuffix);
}

/// The process that writes or wrote the temporary file of that name, if it is one: "NAME.PID.tmp".
std::optional<pid_t> writerOfTemporary(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix))
        return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    // The last dot parts name and number: "save.dat.4711" gives "4711". A dot at the very start
    // would leave no name before it.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The number must fill the whole part, so "12a" is refused. Zero and negative values are
    // refused too, because kill() takes them for groups of processes.
    if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

const EngineConfig& config() {
    return Engine::current().config();
}

} // namespace

void Files::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
}

std::optional<std::string> Files::find(std::string_view name) const {
    // Names that start with a slash are full paths and bypass the search folders.
    if (!name.starts_with('/'))
        return findBelow(config().assetFolder, name);
    if (std::string path(name); fileExists(path))
        return path;
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<Files::Art> Files::findArt(std::string_view name) const {
    const int scale = config().contentScale;
    // The folder for the scale is searched completely before the plain one: at scale 2, "a.png" is
    // first sought below "2x" in the asset folder. The scale returned tells which kind was found,
    // and full paths count as scale 1.
    if (scale > 1 && !name.starts_with('/')) {
        if (auto path = findBelow(fmt::format("{}/{}x", config().assetFolder, scale), name))
            return Art{std::move(*path), scale};
    }
    if (auto path = find(name))
        return Art{std::move(*path), 1};
    return std::nullopt;
}

std::string Files::writablePath(std::string_view name) const {
    return fmt::format("{}/{}", config().writableFolder, name);
}

const std::string& Files::writableFolder() const {
    return config().writableFolder;
}

std::optional<std::string> Files::findBelow(const std::string& root, std::string_view name) const {
    // The first match wins, so earlier folders override later ones and all of them override the
    // root.
    for (const std::string& folder : searchPaths_) {
        if (auto path = fmt::format("{}/{}/{}", root, folder, name); fileExists(path))
            return path;
    }
    if (auto path = fmt::format("{}/{}", root, name); fileExists(path))
        return path;
    return std::nullopt;
}

Files& files() {
    return service<Files>();
}

bool isPlainFileName(std::string_view name) {
    // The length is given because the third character is a null, where a plain literal would end.
    // The names "." and ".." are refused because they stand for folders.
    constexpr std::string_view kForbidden{"/\\\0", 3};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool fileExists(const std::string& path) {
    struct stat status {};
    // stat() follows symbolic links, so a link to a regular file counts, while folders and pipes
    // do not.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Gives the reason as text. Nothing is returned both for a file that can be read and for one that
// does not exist, so callers that care must tell these apart themselves.
std::optional<std::string> whyUnreadable(const std::string& path) {
    // Not blocking keeps a pipe that stands there from holding the caller up.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen())
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt : std::optional<std::string>(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return std::strerror(errno);
    // A folder can be opened for reading, so it has to be recognised here.
    if (S_ISDIR(status.st_mode))
        return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode))
        return "it is not a file";
    char first = 0;
    // Opening may succeed where reading fails, so one byte is tried. An empty file yields 0 and
    // passes.
    if (::read(file.get(), &first, 1) < 0)
        return std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen())
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    // Zero marks the end of the file and ends the loop; -1 enters the body, where an interrupted
    // read is repeated and other errors discard what was read.
    while (const ssize_t count = ::read(file.get(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Named after the process, so that two running copies of a program cannot write into each other's.
    const std::string temporary = temporaryFor(path, ::getpid());
    if (writeAndSync(temporary, bytes) && renameFile(temporary, path))
        return true;
    // Kept aside because removing the temporary may overwrite errno, which callers can read for
    // the cause.
    const int error = errno;
    removeFile(temporary);
    errno = error;
    return false;
}

int removeLeftoverTemporaries(const std::string& folder, std::error_code& error) {
    int removed = 0;
    // Listing can fail at any step, and the error is told rather than thrown. No folder holds nothing.
    std::filesystem::directory_iterator entries(folder, error);
    // The iterator already equals the end here, so the loop is skipped and the result is 0 without
    // an error.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        error.clear();
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        // Signal 0 only asks whether the process exists. Just ESRCH proves it gone: EPERM, for
        // instance, means it runs under another user. A number since reused by another process
        // keeps its file for now.
        const auto pid = writerOfTemporary(entry.path().filename().string());
        // A writer that still runs, such as a copy of the game that is starting, is not done with its file.
        const bool writerGone = pid && *pid != ::getpid() && ::kill(*pid, 0) != 0 && errno == ESRCH;
        // Separate from error, so that one entry that cannot be examined does not end the listing.
        std::error_code unknown;
        if (writerGone && entry.is_regular_file(unknown) && removeFile(entry.path()))
            ++removed;
    }
    return removed;
}

bool renameFile(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step, so readers see either the old content or the new.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace engine
