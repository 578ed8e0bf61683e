/*
 * Writes and reads zip archives through minizip, which frames the entries while zip_entry makes
 * and unpacks their bytes. A Writer gathers an archive in memory and puts it on disk in one step
 * at the close; a Reader walks an existing file and hands out entries only when all have passed
 * their checks. zipUtility holds at most one of each, and adding, closing a new archive or
 * unzipping fails when the matching one is not open. packZip() and unpackZip() run such a cycle in
 * one call.
 */
#include "core/save/zipUtility.h"

#include "core/base/DateTime.h"
#include "core/base/Format.h"
#include "core/base/ListText.h"
#include "core/save/ZipEntry.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <fmt/core.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace cliffhop {
namespace {

constexpr uLong kEncryptedFlag = 1;
constexpr int kStored = 0;
// Makes minizip pass an entry's bytes through as they are, so sizes and checksums are this code's
// concern.
constexpr int kRaw = 1;

/// What minizip writes to in place of a file, so that only a finished archive reaches the disk.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;

    // The table carries `this`, so the object must stay at its address while minizip has the
    // archive open. Reading reports 0 bytes, as the table serves only a Writer, which creates
    // archives.
    zlib_filefunc64_def functions() {
        return {
            .zopen64_file = [](voidpf self, const void*, int) { return self; },
            .zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; },
            .zwrite_file = [](voidpf self, voidpf, const void* data, uLong size) { return of(self).write(data, size); },
            .ztell64_file = [](voidpf self, voidpf) -> ZPOS64_T { return of(self).position; },
            .zseek64_file = [](voidpf self, voidpf, ZPOS64_T to, int origin) { return of(self).seek(to, origin); },
            .zclose_file = [](voidpf, voidpf) { return 0; },
            .zerror_file = [](voidpf, voidpf) { return 0; },
            .opaque = this,
        };
    }

    static MemoryFile& of(voidpf self) { return *static_cast<MemoryFile*>(self); }

    uLong write(const void* data, uLong size) {
        // Overwrites what lies at the position and appends the rest: with 10 bytes, position 8 and
        // size 4, two bytes are replaced, two are added, and both length and position become 12.
        // This lets minizip go back and fill in an entry's header.
        bytes.replace(position, size, static_cast<const char*>(data), size);
        position += size;
        return size;
    }

    long seek(ZPOS64_T offset, int origin) {
        // A position equal to the size is allowed, since writing goes on there. Anything beyond
        // would make replace() in write() throw.
        if (origin != ZLIB_FILEFUNC_SEEK_SET || offset > bytes.size())
            return -1;
        position = offset;
        return 0;
    }
};

zip_fileinfo datedNow() {
    const std::tm now = DateTime().local();
    zip_fileinfo info{};
    info.tmz_date.tm_sec = now.tm_sec;
    info.tmz_date.tm_min = now.tm_min;
    info.tmz_date.tm_hour = now.tm_hour;
    info.tmz_date.tm_mday = now.tm_mday;
    info.tmz_date.tm_mon = now.tm_mon;
    // minizip accepts years since 1900 as well as full years, so the value goes in unchanged. The
    // zeroed dosDate makes it use these fields.
    info.tmz_date.tm_year = now.tm_year;
    return info;
}

/// Whether an entry's name is a relative path that only goes down. A folder's name ends in "/".
bool staysInFolder(std::string_view name) {
    // "a/b/" is checked as "a" and "b". An empty name fails, so an archive from packZip() can be
    // read into memory but not extracted by unzipFile().
    if (name.ends_with('/'))
        name.remove_suffix(1);
    return !name.empty() && std::ranges::all_of(splitText(name, '/'), isPlainFileName);
}

} // namespace

// Builds one archive in memory_. Once an add fails, sound_ stays false: later adds are skipped and
// finish() leaves the disk alone.
class zipUtility::Writer {
public:
    Writer(std::string path, std::string password) : path_(std::move(path)), password_(std::move(password)) {
        auto functions = memory_.functions();
        zip_ = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    }
    // minizip holds a pointer to memory_, so a copy would share the handle, write into the first
    // object's memory and close the handle twice.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Reached with an open handle only when the archive was abandoned; closing then frees the
    // handle, and the bytes are dropped with memory_.
    ~Writer() {
        if (zip_)
            zipClose(zip_, nullptr);
    }

    bool isOpen() const { return zip_ != nullptr; }

    bool add(std::string_view data, const std::string& name) {
        sound_ = sound_ && data.size() <= kMaxSize && addEntry(data, name);
        return sound_;
    }

    bool finish() {
        // The close comes first because it writes the central directory into memory_, and it runs
        // even after a failed add to release the handle. Emptying zip_ keeps the destructor from
        // closing it again.
        const bool closed = zipClose(std::exchange(zip_, nullptr), nullptr) == ZIP_OK;
        return closed && sound_ && writeFileAtomically(path_, memory_.bytes);
    }

private:
    bool addEntry(std::string_view data, const std::string& name) {
        using namespace zip_entry;
        // Taken from the plain data, as both the encryption header and the entry's record need it
        // in that form.
        const std::uint32_t crc = checksum(data);
        auto bytes = deflateBytes(data);
        if (!bytes)
            return false;
        if (!password_.empty())
            bytes = encrypt(*bytes, password_, crc);

        const zip_fileinfo info = datedNow();
        // minizip gets no password because the bytes are already encrypted; the flag alone tells
        // readers so. In raw mode it cannot work out the original size and checksum either, so the
        // closing call supplies them.
        return zipOpenNewFileInZip4(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, kLevel,
                                    kRaw, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                    password_.empty() ? 0 : kEncryptedFlag) == ZIP_OK &&
               zipWriteInFileInZip(zip_, bytes->data(), static_cast<unsigned>(bytes->size())) == ZIP_OK &&
               zipCloseFileInZipRaw(zip_, data.size(), crc) == ZIP_OK;
    }

    std::string path_;
    std::string password_;
    MemoryFile memory_;
    zipFile zip_ = nullptr;
    bool sound_ = true;
};

// Reads an archive from start to end and gives up at the first entry that fails a check.
class zipUtility::Reader {
public:
    struct Entry {
        std::string name;
        std::string data;
    };

    Reader(const std::string& path, std::string password)
        : password_(std::move(password)), zip_(unzOpen64(path.c_str())) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        if (zip_)
            unzClose(zip_);
    }

    bool isOpen() const { return zip_ != nullptr; }

    ZPOS64_T entryCount() const {
        unz_global_info64 info{};
        unzGetGlobalInfo64(zip_, &info);
        return info.number_entry;
    }

    /// Nothing unless there is at least one entry and all are sound.
    std::optional<std::vector<Entry>> readAll() {
        int status = unzGoToFirstFile(zip_);
        if (status != UNZ_OK)
            return fail("error uncompress zip file");
        std::vector<Entry> entries;
        // Set afresh for each walk and shared by all entries: after one that claims 40 MiB,
        // another of 30 MiB is refused.
        budget_ = kMaxSize;
        for (; status == UNZ_OK; status = unzGoToNextFile(zip_)) {
            auto entry = readCurrent();
            if (!entry)
                return std::nullopt;
            entries.push_back(std::move(*entry));
        }
        // The loop also ends on a damaged directory, so only the end-of-list status counts as
        // success.
        if (status != UNZ_END_OF_LIST_OF_FILE)
            return fail("Error occurs while getting file info");
        return entries;
    }

private:
    static std::nullopt_t fail(std::string_view message) {
        logLine(message);
        return std::nullopt;
    }

    std::optional<Entry> readCurrent() {
        unz_file_info64 info{};
        char name[512] = {};
        // size_filename holds the full length even when the name was cut to fit, so names of 512
        // bytes or more are refused rather than shortened.
        if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof name)
            return fail("Error occurs while getting file info");

        // Both sizes lead to allocations of that length, so the larger one is held against the
        // budget before either buffer is made.
        const ZPOS64_T claimed = std::max(info.compressed_size, info.uncompressed_size);
        // A password opens encrypted entries; a plain entry needs none.
        const bool encrypted = (info.flag & kEncryptedFlag) != 0;
        if (claimed > budget_ || (encrypted && password_.empty()) ||
            unzOpenCurrentFile2(zip_, nullptr, nullptr, kRaw) != UNZ_OK)
            return fail("error unzip fail file");
        budget_ -= claimed;

        auto data = unpackOpenEntry(info, encrypted);
        unzCloseCurrentFile(zip_);
        // In raw mode minizip compares no checksum, so it is done here; this is also where a wrong
        // password on a stored entry shows up. The size test matters for stored entries, as
        // inflateBytes() has already checked the others.
        if (!data || data->size() != info.uncompressed_size || zip_entry::checksum(*data) != info.crc)
            return fail("Failed to reading zip file");
        return Entry{std::string(name, info.size_filename), std::move(*data)};
    }

    std::optional<std::string> unpackOpenEntry(const unz_file_info64& info, bool encrypted) {
        // For an encrypted entry the compressed size includes the 12-byte header: 100 stored bytes
        // are read as 112, and decrypt() returns 100.
        std::string bytes(info.compressed_size, '\0');
        if (unzReadCurrentFile(zip_, bytes.data(), static_cast<unsigned>(bytes.size())) != std::ssize(bytes))
            return std::nullopt;
        if (encrypted)
            bytes = zip_entry::decrypt(bytes, password_);
        if (info.compression_method == kStored)
            return bytes;
        return zip_entry::inflateBytes(bytes, info.uncompressed_size);
    }

    std::string password_;
    unzFile zip_;
    ZPOS64_T budget_ = 0; ///< The bytes that the entries still to be read may claim.
};

zipUtility::zipUtility() = default;
zipUtility::~zipUtility() = default;

bool zipUtility::createZipFile(const std::string& path, const std::string& password) {
    // Replaces a Writer that was never closed, and its archive is then dropped without being
    // written.
    writer_ = std::make_unique<Writer>(path, password);
    if (!writer_->isOpen())
        writer_.reset();
    return writer_ != nullptr;
}

bool zipUtility::addFileToZipWithMemory(std::string_view data, const std::string& entryName) {
    return writer_ && writer_->add(data, entryName);
}

bool zipUtility::addFileToZip(const std::string& path, const std::string& entryName) {
    const auto data = readFile(path);
    if (!data) {
        // fileExists() only chooses the message. A file that cannot be read never reaches the
        // Writer, so it does not mark the archive as failed; only the return value tells.
        logLine(formatText(fileExists(path) ? "error in reading %s" : "error in oping %s for reading", path));
        return false;
    }
    logLine(fmt::format("file {} crc {:x}", path, zip_entry::checksum(*data)));
    return addFileToZipWithMemory(*data, entryName);
}

bool zipUtility::closeZipFile() {
    // Moving the Writer out ends the archive whether or not finish() succeeds, so a second close
    // returns false.
    const auto writer = std::move(writer_);
    return writer && writer->finish();
}

bool zipUtility::unzipOpenFile(const std::string& path, const std::string& password) {
    reader_ = std::make_unique<Reader>(path, password);
    if (reader_->isOpen())
        logLine(formatText("%ld entries in the zip file", reader_->entryCount()));
    else
        reader_.reset();
    return reader_ != nullptr;
}

std::optional<std::string> zipUtility::unzipFileToMemory() {
    auto entries = reader_ ? reader_->readAll() : std::nullopt;
    if (!entries)
        return std::nullopt;
    // back() needs at least one entry, which readAll() guarantees when it returns a value.
    return std::move(entries->back().data);
}

// Works on the archive opened before; `path` only gives the target folder and the log text. All
// entries are read and checked before the first write, so a damaged archive leaves the folder
// untouched.
bool zipUtility::unzipFile(const std::string& path) {
    const auto entries = reader_ ? reader_->readAll() : std::nullopt;
    if (!entries) {
        logLine(formatText("error uncompress zip file: %s", path));
        return false;
    }
    const auto extract = [folder = std::filesystem::path(path).parent_path()](const Reader::Entry& entry) {
        const std::filesystem::path target = folder / entry.name;
        logLine(formatText("fullpath : %s", target.string()));
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        // For a folder entry such as "a/" the parent path is the folder itself, so it has just
        // been created and there is nothing to write.
        return !error && (entry.name.ends_with('/') || writeFileAtomically(target, entry.data));
    };
    // All names are tested before anything is extracted. If a write fails later, the files
    // extracted before it stay.
    if (std::ranges::all_of(*entries, staysInFolder, &Reader::Entry::name) && std::ranges::all_of(*entries, extract))
        return true;
    logLine(formatText("error unzip fail file: %s", path));
    return false;
}

bool zipUtility::unzipCloseFile() {
    reader_.reset();
    return true;
}

bool packZip(const std::string& path, std::string_view data, const std::string& password) {
    zipUtility zip;
    // If a step fails, the later ones are skipped and `zip` discards the archive as it goes out of
    // scope.
    return zip.createZipFile(path, password) && zip.addFileToZipWithMemory(data, "") && zip.closeZipFile();
}

std::optional<std::string> unpackZip(const std::string& path, const std::string& password) {
    zipUtility zip;
    return zip.unzipOpenFile(path, password) ? zip.unzipFileToMemory() : std::nullopt;
}

// Reads only the entry headers, so it needs no password and checks no data. An archive without
// entries gives nothing; if a header cannot be read, the date of the entry before it stands.
std::optional<std::tm> lastEntryDate(const std::string& path) {
    const unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return std::nullopt;
    std::optional<std::tm> date;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        const tm_unz& written = info.tmu_date;
        date = std::tm{};
        date->tm_sec = static_cast<int>(written.tm_sec);
        date->tm_min = static_cast<int>(written.tm_min);
        date->tm_hour = static_cast<int>(written.tm_hour);
        date->tm_mday = static_cast<int>(written.tm_mday);
        date->tm_mon = static_cast<int>(written.tm_mon);
        // minizip reports full years where std::tm counts from 1900, so 2024 becomes 124. Months
        // count from 0 in both.
        date->tm_year = static_cast<int>(written.tm_year) - 1900;
        // Leaves it to mktime() to work out whether daylight saving applied.
        date->tm_isdst = -1;
    }
    unzClose(zip);
    return date;
}

} // namespace cliffhop
