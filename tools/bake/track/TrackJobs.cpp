/*
 * Plans one job for each .track file; the props' drawings are inputs of each, since their sizes go
 * into the compiled map.
 */
#include "bake/track/TrackJobs.h"

#include "bake/track/TrackCompiler.h"

namespace bake {

void planTracks(const fs::path& content, Jobs& jobs) {
    const fs::path folder = content / "tracks";
    if (!fs::is_directory(folder))
        return;
    const std::vector<fs::path> props = track::propSources(content);
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() != ".track")
            continue;
        const std::string asset = "maps/" + file.stem().string() + ".xml";
        // Captures copies, as the job may run after this loop's variables are gone.
        Job job{asset, props,
                [=](Output& output) { output.write(asset, track::toXml(track::compileTrackFile(file, content))); }};
        job.inputs.push_back(file);
        jobs.push_back(std::move(job));
    }
}

} // namespace bake
