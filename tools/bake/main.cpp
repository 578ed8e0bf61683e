// cliffhop-bake: turns the sources under content/ into the game's assets.
#include "bake/Runner.h"
#include "bake/Sources.h"
#include "bake/art/ArtJobs.h"
#include "bake/files/FileJobs.h"
#include "bake/fonts/FontJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/text/StringJobs.h"
#include "bake/text/TableJobs.h"
#include "bake/track/Overview.h"
#include "bake/track/TrackCompiler.h"
#include "bake/track/TrackJobs.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bake {
namespace {

// Pairs a function that appends jobs with the code those jobs depend on. A planner may only add at
// the end of the list, since bakeAll finds its jobs by position.
struct Planner {
    void (*plan)(const fs::path& content, Jobs&);
    std::vector<std::string> code; ///< The baker's folders that shape its results: a change there bakes them anew.
};

// The slow kinds come first, so that the quick ones fill the gaps at the end.
const Planner kPlanners[] = {
    {planSounds, {"sound"}}, {planFonts, {"fonts", "art"}}, {planArt, {"art"}},     {planStrings, {"text"}},
    {planTables, {"text"}},  {planTracks, {"track"}},       {planFiles, {"files"}},
};

// Files directly in the code folder count for every planner, and subfolders only for the planners
// that name them. The main file is left out, so a change to it alone alters no version.
std::string versionOf(const Planner& planner, const fs::path& code) {
    std::vector<fs::path> common = filesBelow(code);
    std::erase_if(common, [&](const fs::path& file) { return file.parent_path() != code || file.stem() == "main"; });
    std::string version = fingerprint(common, code);
    for (const auto& folder : planner.code)
        version += fingerprint(filesBelow(code / folder), code);
    return version;
}

int bakeAll(const fs::path& project, const fs::path& assets) {
    const char* cache = std::getenv("CLIFFHOP_BAKE_CACHE");
    // An unset variable comes back as null, from which no path can be built, so it is replaced
    // first.
    const Folders folders{project / "content", assets, cache ? cache : ""};

    Jobs jobs;
    for (const auto& planner : kPlanners) {
        // Jobs from this index on belong to the current planner. If the first one adds 10 jobs,
        // the second one's version goes to index 10 and up.
        const size_t first = jobs.size();
        planner.plan(folders.content, jobs);
        const std::string version = versionOf(planner, project / "tools/bake");
        // The version is appended, because a planner may already have put something of its own
        // into the recipe, as planFonts does with its characters.
        for (size_t i = first; i < jobs.size(); ++i)
            jobs[i].recipe += version;
    }

    const Report report = runJobs(jobs, folders);
    for (const auto& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (report.baked + report.cached > 0)
        fmt::print("Assets: {} baked, {} from the cache, {} unchanged\n", report.baked, report.cached,
                   report.unchanged);
    // All errors are printed before a single one of them turns the exit code into a failure.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    // The count is tested first, so argv[3] is read only when it exists. Six arguments include the
    // program's name; the seventh is the optional FROM_X.
    const bool wantsOverview = (argc == 6 || argc == 7) && std::string_view(argv[3]) == "--overview";
    if (argc != 3 && !wantsOverview) {
        fmt::print(stderr, "Usage: cliffhop-bake PROJECT_FOLDER ASSETS_FOLDER [--overview TRACK_FILE PNG [FROM_X]]\n");
        return EXIT_FAILURE;
    }
    try {
        // Making the path absolute does not require the folder to exist. It also gives a relative
        // path such as "." its full form, though the last part must still be "assets" itself.
        const bake::fs::path assets = bake::fs::absolute(argv[2]);
        // Whatever no job makes is deleted from the folder, so it had better be one of ours.
        if (assets.filename() != "assets")
            throw std::runtime_error("The assets folder must be named 'assets'");
        if (wantsOverview) {
            const auto track = bake::track::compileTrackFile(argv[4], bake::fs::path(argv[1]) / "content");
            const auto closeUpFrom = argc == 7 ? std::optional(std::atof(argv[6])) : std::nullopt;
            bake::track::writeOverview(track, assets, argv[5], closeUpFrom);
            return EXIT_SUCCESS;
        }
        // Unlike the assets folder, the project must exist already: canonical throws if it does
        // not, and the handler below reports it.
        return bake::bakeAll(bake::fs::canonical(argv[1]), assets);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
