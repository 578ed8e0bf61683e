// Assets by name, and the writable folder. Contents are bytes in a std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files {
public:
    /// Folders below the asset folder that are tried, in order, before the asset folder itself.
    void setSearchPaths(std::vector<std::string> folders);
    /// The full path of an asset, or of an existing file given by its absolute path.
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;
    /// The contents of what find() finds.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    struct Art {
        std::string path;
        int scale; ///< Its pixels per design pixel.
    };
    /// Like find(), but prefers the copy made for the engine's content scale.
    [[nodiscard]] std::optional<Art> findArt(std::string_view name) const;

    /// The full path of a file in the writable folder. Check a name from outside with isPlainFileName() first.
    std::string writablePath(std::string_view name) const;
    const std::string& writableFolder() const;

private:
    std::optional<std::string> findBelow(const std::string& root, std::string_view name) const;

    std::vector<std::string> searchPaths_;
};

Files& files();

/// Whether `name` stays in the folder that it is appended to.
[[nodiscard]] bool isPlainFileName(std::string_view name);

// By full path.
[[nodiscard]] bool fileExists(const std::string& path);
/// Why something stands at `path` that cannot be read as a file, such as "Permission denied"; nothing when there is
/// nothing or a readable file.
[[nodiscard]] std::optional<std::string> whyUnreadable(const std::string& path);
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// Writes a temporary file, syncs it and renames it into place: `path` holds the old bytes or the new, never a part.
/// On failure errno tells why.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);
/// Removes the temporary files that writeFileAtomically() left in `folder` when a process that wrote there was killed,
/// and nothing else: the file of a writer that still runs stays. Returns how many it removed; `error` tells why a
/// folder that is there could not be listed to its end.
int removeLeftoverTemporaries(const std::string& folder, std::error_code& error);
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);

} // namespace engine
