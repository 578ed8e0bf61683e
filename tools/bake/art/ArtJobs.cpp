#include "bake/art/ArtJobs.h"

#include "bake/Sources.h"
#include "bake/Xml.h"
#include "bake/art/Atlas.h"
#include "bake/art/Composer.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

/// The folders of art/pictures in which the game looks for pictures. Any other only groups sources.
constexpr std::string_view kAssetFolders[] = {"textures", "items_icon", "ps_effects", "role_imgs", "KvBase"};

using Pictures = std::vector<Picture>;

Image render(const Picture& picture, const Library& library, const Scale& scale) {
    try {
        return Image::render(compose(picture, library), scale.factor);
    } catch (const std::invalid_argument& error) {
        throw ContentError(picture.file, picture.line, error.what());
    }
}

std::string frameEntry(const std::string& name, const Image& image, Atlas::Spot spot) {
    return fmt::format(
        "    <key>{}.png</key>\n    <dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
        "<key>w</key><integer>{}</integer><key>h</key><integer>{}</integer><key>opaque</key><{}/></dict>\n",
        escapeXml(name), spot.x, spot.y, image.width(), image.height(), image.isOpaque());
}

void bakeSheet(const std::string& sheet, const Pictures& frames, const Library& library, const Scale& scale,
               Output& out) {
    std::vector<Image> images;
    for (const auto& frame : frames)
        images.push_back(render(frame, library, scale));
    const auto atlas = packAtlas(images);
    if (!atlas)
        throw ContentError(
            frames.front().file, 1,
            fmt::format("the frames of {} do not fit {} pixels square at {}x", sheet, kMaxTextureSide, scale.factor));

    std::string entries;
    for (size_t i = 0; i < frames.size(); ++i)
        entries += frameEntry(frames[i].name, images[i], atlas->spots[i]);
    out.write(scale.folder + sheet + ".png", atlas->texture.toPng());
    out.write(scale.folder + sheet + ".plist",
              propertyList(fmt::format(
                  "  <key>texture</key><string>{}.png</string>\n  <key>frames</key>\n  <dict>\n{}  </dict>\n", sheet,
                  entries)));
}

/// Names that may be given only once.
class Register {
public:
    void claim(const Picture& picture) {
        const auto [first, fresh] =
            places_.emplace(picture.name, fmt::format("{}:{}", picture.file.string(), picture.line));
        if (!fresh)
            throw ContentError(picture.file, picture.line,
                               fmt::format("'{}.png' is already made by {}", picture.name, first->second));
    }

private:
    std::map<std::string, std::string> places_;
};

class ArtPlanner {
public:
    ArtPlanner(const fs::path& art, Jobs& jobs) : library_(std::make_shared<Library>(art)), jobs_(jobs) {}

    void planSheet(const fs::path& folder) {
        Pictures frames = picturesBelow(folder);
        for (auto& frame : frames) {
            frame.name = frame.fullName();
            frameNames_.claim(frame);
        }
        addSheet(folder.filename().string(), frames);
    }

    /// Three sheets with the same frame names, of which the game loads one.
    void planLanguageSheets(const fs::path& folder) {
        const Pictures all = picturesBelow(folder);
        for (const auto& language : kLanguages) {
            Pictures frames = all;
            std::erase_if(frames, [&](const Picture& frame) { return frame.language && frame.language != &language; });
            if (&language == &kEnglish)
                std::ranges::for_each(frames, [this](const Picture& frame) { frameNames_.claim(frame); });
            addSheet(fmt::format("{}_{}", folder.filename().string(), language.code), frames);
        }
    }

    void planPictureFiles(const fs::path& folder) {
        Register names;
        for (auto& picture : picturesBelow(folder)) {
            picture.name = picture.fullName();
            names.claim(picture);
            fs::path asset;
            for (const auto& part : picture.file.lexically_relative(folder)) {
                if (std::ranges::count(kAssetFolders, part.native()) > 0)
                    asset = part;
            }
            asset /= picture.name + ".png";
            addJob("picture " + asset.string(), {picture}, [=, library = library_](Output& out) {
                for (const auto& scale : kScales) {
                    if (scale.factor == 1 || !picture.isSoft())
                        out.write(scale.folder / asset, render(picture, *library, scale).toPng());
                }
            });
        }
    }

private:
    Pictures picturesBelow(const fs::path& folder) const {
        Pictures pictures;
        for (const auto& file : filesBelow(folder))
            std::ranges::move(picturesOf(file, *library_), std::back_inserter(pictures));
        return pictures;
    }

    void addSheet(const std::string& sheet, const Pictures& frames) {
        for (const auto& scale : kScales) {
            addJob(fmt::format("sheet {}{}", scale.folder, sheet), frames,
                   [=, library = library_](Output& out) { bakeSheet(sheet, frames, *library, scale, out); });
        }
    }

    void addJob(const std::string& name, const Pictures& pictures, std::function<void(Output&)> run) {
        SourceSet inputs;
        std::string recipe;
        for (const auto& picture : pictures) {
            picture.addInputs(*library_, inputs);
            recipe += picture.recipe();
        }
        // The drawings count as the library read them, which is how the job will see them.
        for (const auto& [path, source] : inputs)
            recipe.append(path).append(source->text);
        jobs_.push_back({name, {}, std::move(run), recipe + library_->paletteText()});
    }

    std::shared_ptr<const Library> library_;
    Jobs& jobs_;
    Register frameNames_;
};

} // namespace

void planArt(const fs::path& content, Jobs& jobs) {
    const fs::path art = content / "art";
    ArtPlanner planner(art, jobs);
    for (const auto& folder : foldersIn(art / "sheets"))
        planner.planSheet(folder);
    for (const auto& folder : foldersIn(art / "languages"))
        planner.planLanguageSheets(folder);
    planner.planPictureFiles(art / "pictures");
}

ArtNames artNames(const fs::path& content) {
    const fs::path art = content / "art";
    const Library library(art);
    ArtNames names;
    // The frames of a language's sheet keep their names; elsewhere a translation's name has its language's suffix.
    const auto addPictures = [&](const fs::path& folder, bool suffixed) {
        for (const auto& file : filesBelow(folder)) {
            for (const auto& picture : picturesOf(file, library))
                names.pictures.insert((suffixed ? picture.fullName() : picture.name) + ".png");
        }
    };
    for (const auto& folder : foldersIn(art / "sheets")) {
        names.sheets.insert(folder.filename().string());
        addPictures(folder, true);
    }
    for (const auto& folder : foldersIn(art / "languages")) {
        for (const auto& language : kLanguages)
            names.sheets.insert(fmt::format("{}_{}", folder.filename().string(), language.code));
        addPictures(folder, false);
    }
    addPictures(art / "pictures", true);
    return names;
}

} // namespace bake
