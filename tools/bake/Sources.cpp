#include "bake/Sources.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace bake {

std::string readBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        throw ContentError(file, 1, "cannot be read");
    return bytes;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> drafts;
    const fs::path draft = file.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);
    fs::create_directories(file.parent_path());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().native().starts_with('.');
        if (entry.is_regular_file() && !hidden && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder))
        return folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
}

} // namespace bake
