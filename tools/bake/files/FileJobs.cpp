/*
 * Plans one job for each file that is copied byte for byte.
 */
#include "bake/files/FileJobs.h"

#include "bake/Sources.h"

namespace bake {

void planFiles(const fs::path& content, Jobs& jobs) {
    const auto copy = [&](const fs::path& file, const fs::path& asset) {
        // The job captures both paths by value, because it runs after this function has returned.
        jobs.push_back({"copy " + asset.string(), {file}, [=](Output& out) { out.write(asset, readBytes(file)); }});
    };
    copy(content / "settings.toml", "settings.toml");
    for (const auto& file : filesBelow(content / "files"))
        copy(file, file.lexically_relative(content / "files"));
    // Only the file name is kept, so any subfolders are flattened.
    for (const auto& file : filesBelow(content / "ghosts", ".rcd"))
        copy(file, "rpys" / file.filename());
}

} // namespace bake
