// Zip archives of deflated entries, with the traditional zip cipher when there is a password.
// The save and the race records are such archives with one unnamed entry; see packZip() and unpackZip().
#pragma once

#include "kit/base/Namespace.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cliffhop {

class zipUtility {
public:
    /// No archive, and no entry of one, may be larger.
    static constexpr std::size_t kMaxSize = 64 << 20;

    zipUtility();
    ~zipUtility();

    /// Begins an archive. Nothing reaches `path` before closeZipFile().
    [[nodiscard]] bool createZipFile(const std::string& path, const std::string& password = {});
    [[nodiscard]] bool addFileToZipWithMemory(std::string_view data, const std::string& entryName);
    [[nodiscard]] bool addFileToZip(const std::string& path, const std::string& entryName);
    /// Puts the whole archive in place, or fails and leaves what was there.
    [[nodiscard]] bool closeZipFile();

    [[nodiscard]] bool unzipOpenFile(const std::string& path, const std::string& password = {});
    /// The contents of the last entry, provided that every entry is sound.
    [[nodiscard]] std::optional<std::string> unzipFileToMemory();
    /// Extracts every entry into the folder that `path` lies in. Fails at a name that would leave that folder.
    [[nodiscard]] bool unzipFile(const std::string& path);
    bool unzipCloseFile();

private:
    class Writer;
    class Reader;

    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Reader> reader_;
};

/// Writes an archive whose one entry is unnamed and holds `data`.
[[nodiscard]] bool packZip(const std::string& path, std::string_view data, const std::string& password = {});
/// The contents of such an archive.
[[nodiscard]] std::optional<std::string> unpackZip(const std::string& path, const std::string& password = {});
/// When the last entry of an archive was written, by the local clock of its writer.
std::optional<std::tm> lastEntryDate(const std::string& path);

} // namespace cliffhop
