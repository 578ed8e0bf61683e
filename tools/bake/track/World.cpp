/*
 * Builds the worlds from a fixed table and the drawings on disk. loadWorlds looks up each world's
 * surface, measures its drawings group by group and adds the animated landmark, which has no
 * drawing. propSources walks the same table and folders through drawings(), so a group added to
 * one must be added to the other.
 */
#include "bake/track/World.h"

#include <algorithm>
#include <array>
#include <tinyxml2.h>

namespace bake::track {
namespace {

// findSurface hands out pointers into this array, which last as long as the program. The bare
// cliff is not in it and cannot be found by name.
constexpr std::array kSurfaces{
    Surface{"grass", GroundType::Grass, 1, "lobed"},  Surface{"dirt", GroundType::Grit, 1, "smooth"},
    Surface{"mud", GroundType::Grit, 0.4, "lobed"},   Surface{"sand", GroundType::Grit, 1, "lobed"},
    Surface{"rock", GroundType::Smoke, 1, "smooth"},  Surface{"snow", GroundType::Snow, 0.9, "lobed"},
    Surface{"ice", GroundType::Plain, 0.1, "smooth"},
};

struct WorldEntry {
    const char* name;
    const char* sheet;
    const char* surface;
    Prop animated; ///< Its frames come from a template, so there is no drawing to measure.
};

// The order gives the background numbers: hills 0, canyon 1, pass 2. Each surface must be named in
// kSurfaces, because the compiler follows the pointer without a check.
const std::array kWorlds{
    WorldEntry{"hills", "TrackHills", "grass", {"hills_windmill_", {260, 340}, 8}},
    WorldEntry{"canyon", "TrackCanyon", "sand", {"canyon_windpump_", {170, 300}, 4}},
    WorldEntry{"pass", "TrackPass", "snow", {"pass_campfire_", {160, 140}, 4}},
};

std::vector<fs::path> drawings(const fs::path& content, const WorldEntry& world, const char* group) {
    std::vector<fs::path> files;
    const fs::path folder = content / "art" / "sheets" / world.sheet / group;
    if (fs::is_directory(folder))
        files.assign(fs::directory_iterator(folder), {});
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".svg"; });
    // A directory is listed in no fixed order; sorting keeps the props in the same order from run
    // to run.
    std::ranges::sort(files);
    return files;
}

// The prop's name is the file's, so the file must start with the world's name for findProp to
// match it.
std::vector<Prop> measure(const std::vector<fs::path>& files) {
    std::vector<Prop> props;
    for (const fs::path& file : files) {
        tinyxml2::XMLDocument drawing;
        if (drawing.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !drawing.RootElement())
            throw ContentError(file, drawing.ErrorLineNum(), "not a well-formed drawing");
        const tinyxml2::XMLElement& svg = *drawing.RootElement();
        props.push_back({file.stem().string(), {svg.DoubleAttribute("width"), svg.DoubleAttribute("height")}});
    }
    return props;
}

} // namespace

const Surface* findSurface(std::string_view name) {
    const auto found = std::ranges::find(kSurfaces, name, &Surface::name);
    return found == kSurfaces.end() ? nullptr : &*found;
}

const Prop* World::findProp(std::string_view prop) const {
    for (const auto* group : {&tall, &low, &landmarks}) {
        for (const Prop& candidate : *group) {
            // In the hills, "windmill" becomes "hills_windmill_", as that prop has 8 frames; a
            // still prop gets no underscore at the end. The pointer returned is good only while
            // the world's lists stay unchanged.
            if (candidate.frame == own(prop) + (candidate.frameCount > 1 ? "_" : ""))
                return &candidate;
        }
    }
    return nullptr;
}

std::vector<World> loadWorlds(const fs::path& content) {
    std::vector<World> worlds;
    for (const WorldEntry& entry : kWorlds) {
        // The size is read before this world is added, so the first one gets background 0.
        worlds.push_back({.name = entry.name,
                          .background = static_cast<int>(worlds.size()),
                          .sheet = entry.sheet,
                          .surface = findSurface(entry.surface),
                          .tall = measure(drawings(content, entry, "tall")),
                          .low = measure(drawings(content, entry, "low")),
                          .landmarks = measure(drawings(content, entry, "landmarks"))});
        worlds.back().landmarks.push_back(entry.animated);
    }
    return worlds;
}

std::vector<fs::path> propSources(const fs::path& content) {
    std::vector<fs::path> files;
    for (const WorldEntry& entry : kWorlds) {
        for (const char* group : {"tall", "low", "landmarks"})
            std::ranges::copy(drawings(content, entry, group), std::back_inserter(files));
    }
    return files;
}

} // namespace bake::track
