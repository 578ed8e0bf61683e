/*
 * Plans one job per TOML file of effects or scores, which reads, renders and encodes when it runs.
 * An effects file yields one MP3 per recipe, named after the recipe, while a score is named after
 * its file. Both kinds land in the same folder, so names have to differ across them.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/sound/Mp3.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"

#include <algorithm>

namespace bake {
namespace {

std::vector<fs::path> sourcesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".toml")
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the jobs in the same order from run to run.
    std::ranges::sort(files);
    return files;
}

void writeSound(Output& output, const std::string& name, const sound::Audio& audio) {
    output.write(fs::path("sound") / (name + ".mp3"), sound::encodeMp3(audio));
}

} // namespace

void planSounds(const fs::path& content, Jobs& jobs) {
    for (const fs::path& file : sourcesIn(content / "sound/effects")) {
        // Captures the path by copy, because the job outlives the list it comes from.
        jobs.push_back({"effects " + file.stem().string(), {file}, [file](Output& output) {
                            for (const sound::Recipe& recipe : sound::readRecipes(file))
                                writeSound(output, recipe.name, sound::synthesise(recipe));
                        }});
    }
    for (const fs::path& file : sourcesIn(content / "sound/scores")) {
        jobs.push_back({"score " + file.stem().string(), {file}, [file](Output& output) {
                            writeSound(output, file.stem().string(), sound::perform(sound::readScore(file)));
                        }});
    }
}

} // namespace bake
