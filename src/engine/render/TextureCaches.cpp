/*
 * Turns picture and sheet files into textures and keeps the resulting sprite frames in two caches,
 * one keyed by picture file name, the other by frame name within sheets. A sheet passes through
 * readSheet, which yields its parsed list, its decoded picture and its scale. Sheets requested
 * together are then grouped by scale and packed onto one texture where they fit, and their frame
 * regions move with the pictures. Lookup walks the sheets from the newest back, so the order of
 * adding decides which of two equal frame names is found.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace engine {
namespace {

// Null whether the file cannot be read or cannot be decoded. Reporting is left to the callers,
// which know the name that was asked for.
Ref<Texture> readTexture(const std::string& path, int contentScale) {
    std::optional<Image> image;
    if (const auto bytes = readFile(path))
        image = Image::decode(*bytes);
    return image ? make<Texture>(std::move(*image), static_cast<float>(contentScale)) : nullptr;
}

// Touching the far edge is allowed: in a picture 100 wide, x 90 with width 10 passes and x 91 with
// width 10 fails.
bool liesInside(const Rect& region, Size size) {
    return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 && region.right() <= size.width &&
           region.top() <= size.height;
}

/// Between two pictures on one texture, so that a frame at the edge of its picture is filtered as it would be alone.
constexpr int kGap = 2;

std::optional<Image> readImageBeside(const std::string& ownerPath, std::string_view file) {
    // Keeps the slash: "ui/main.plist" gives "ui/". Without any slash, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = ownerPath.substr(0, ownerPath.rfind('/') + 1);
    std::optional<Image> image;
    if (isPlainFileName(file)) {
        if (const auto bytes = readFile(folder + std::string(file)))
            image = Image::decode(*bytes);
    }
    if (!image)
        reportMissing("picture", file);
    return image;
}

/// Shelves of pictures, the highest first, each shelf about as wide as the whole is high.
std::optional<FrameCache::Packing> pack(const std::vector<Size>& sizes) {
    // Worked through for pictures of 60x60 and 28x28: the cells are 64x64 and 32x32, their area
    // 5120 and the shelf width 72. The first picture goes to (2, 2). The second would reach 96, so
    // it opens a shelf at y 64 and goes to (2, 66). The whole is 64x96.
    float area = 0;
    float widest = 0;
    for (const Size size : sizes) {
        area += (size.width + 2 * kGap) * (size.height + 2 * kGap);
        widest = std::max(widest, size.width + 2 * kGap);
    }
    // At least the widest cell, so that each cell fits on an empty shelf and the wrap below never
    // leaves a shelf without pictures.
    const float shelfWidth = std::max(widest, std::ceil(std::sqrt(area)));
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not sizes, because places must stay in the order of the input. With the
    // highest first, the first cell of a shelf sets its height.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return sizes[index].height; });

    FrameCache::Packing packing{std::vector<Vec2>(sizes.size())};
    Vec2 at;
    float shelfHeight = 0;
    for (const std::size_t index : order) {
        const Size cell{sizes[index].width + 2 * kGap, sizes[index].height + 2 * kGap};
        if (at.x + cell.width > shelfWidth) {
            at = {0, at.y + shelfHeight};
            shelfHeight = 0;
        }
        // The place is the picture's own corner, inside the gap, so frame regions can be shifted
        // by it directly.
        packing.places[index] = at + Vec2{kGap, kGap};
        at.x += cell.width;
        shelfHeight = std::max(shelfHeight, cell.height);
        packing.size.width = std::max(packing.size.width, at.x);
    }
    packing.size.height = at.y + shelfHeight;
    const auto side = static_cast<float>(Image::kMaxSide);
    // No packing tells addSharing to give each picture a texture of its own.
    if (packing.size.width > side || packing.size.height > side)
        return std::nullopt;
    return packing;
}

/// The pictures where the packing puts them, each with its edge repeated into the gap around it.
Image packed(const std::vector<FrameCache::SheetSource>& sources, const FrameCache::Packing& packing) {
    Image whole{static_cast<int>(packing.size.width), static_cast<int>(packing.size.height)};
    whole.pixels.resize(static_cast<std::size_t>(whole.width) * whole.height);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Image& image = sources[index].image;
        const int left = static_cast<int>(packing.places[index].x);
        const int top = static_cast<int>(packing.places[index].y);
        for (int y = -kGap; y < image.height + kGap; ++y) {
            // Runs over the gap as well. Clamping sends x -2 and -1 to column 0, and the two
            // columns past the right edge to the last one.
            for (int x = -kGap; x < image.width + kGap; ++x) {
                // Each place is at least kGap from the lower bounds, so the index stays within the
                // image even at -kGap.
                whole.pixels[static_cast<std::size_t>(top + y) * whole.width + left + x] =
                    image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            }
        }
    }
    return whole;
}

} // namespace

std::optional<FrameCache::SheetSource> FrameCache::readSheet(std::string_view plist) {
    const auto art = files().findArt(plist);
    auto list = art ? PropertyList::parse(readFile(art->path).value_or("")) : std::nullopt;
    if (!list) {
        reportMissing("sheet", plist);
        return std::nullopt;
    }
    // Looked for beside the file that findArt chose, not beside the name asked for, so art->scale
    // holds for the picture too. A list exists only if art does, which makes the access valid
    // here.
    auto image = readImageBeside(art->path, (*list)["texture"].text());
    if (!image)
        return std::nullopt;
    return SheetSource{std::string(plist), std::move(*list), std::move(*image), art->scale};
}

// Goes past both caches: each successful call makes a new texture, with the scale the caller
// gives.
Ref<Texture> loadTextureBeside(const std::string& ownerPath, std::string_view file, int contentScale) {
    const std::string folder = ownerPath.substr(0, ownerPath.rfind('/') + 1);
    auto texture = isPlainFileName(file) ? readTexture(folder + std::string(file), contentScale) : nullptr;
    if (!texture)
        reportMissing("picture", file);
    return texture;
}

// Shares its entries with loadFrame, so a file asked for both ways has one texture.
Ref<Texture> TextureCache::load(std::string_view file) {
    const auto frame = loadFrame(file);
    return frame ? &frame->texture() : nullptr;
}

Ref<SpriteFrame> TextureCache::loadFrame(std::string_view file) {
    if (const auto known = pictures_.find(file); known != pictures_.end())
        return known->second;
    const auto art = files().findArt(file);
    const auto texture = art ? readTexture(art->path, art->scale) : nullptr;
    if (!texture) {
        reportMissing("picture", file);
        return nullptr;
    }
    // Keyed by the name asked for, not by the path found. Failures are not stored, so a later call
    // tries the file again.
    return pictures_[std::string(file)] = make<SpriteFrame>(std::string(file), texture);
}

// Drops only the cache's own Ref. Frames held elsewhere live on, and the next load makes a new
// one.
void TextureCache::remove(std::string_view file) {
    pictures_.erase(std::string(file));
}

void FrameCache::addSheet(std::string_view plist) {
    const std::string name(plist);
    addSheets({&name, 1});
}

void FrameCache::addSheets(std::span<const std::string> plists) {
    // Those loaded already apart from the others are read again, to join them.
    if (plists.size() > 1 && !shareOneTexture(plists)) {
        for (const std::string& plist : plists)
            removeSheet(plist);
    }
    std::vector<SheetSource> sources;
    for (const std::string& plist : plists) {
        // Skips sheets already loaded as well as a name that occurs twice in this call.
        const bool known = std::ranges::find(sheets_, plist, &Sheet::name) != sheets_.end() ||
                           std::ranges::find(sources, plist, &SheetSource::name) != sources.end();
        if (known)
            continue;
        if (auto source = readSheet(plist))
            sources.push_back(std::move(*source));
    }
    // Pictures of two scales cannot share a texture: those of another scale than the first's go alone.
    while (!sources.empty()) {
        const int scale = sources.front().scale;
        // Stable, because later sheets win in find. Scales 1, 2, 1 are added as first, third,
        // second. Each round takes out at least the front source, so the loop ends.
        const auto other = std::ranges::stable_partition(sources, [scale](const SheetSource& source) {
                               return source.scale == scale;
                           }).begin();
        std::vector<SheetSource> alike(std::make_move_iterator(sources.begin()), std::make_move_iterator(other));
        sources.erase(sources.begin(), other);
        addSharing(alike);
    }
}

// Uses up its sources: a lone picture is moved into its texture, which is why the sizes are taken
// first and used for the region check below.
void FrameCache::addSharing(std::vector<SheetSource>& sources) {
    std::vector<Size> sizes;
    for (const SheetSource& source : sources)
        sizes.push_back({static_cast<float>(source.image.width), static_cast<float>(source.image.height)});
    // A lone source is never packed, so the recursion below goes one level deep and its picture
    // gets no gap.
    const std::optional<Packing> packing = sources.size() > 1 ? pack(sizes) : std::nullopt;
    if (sources.size() > 1 && !packing) {
        // Too large together: each on its own texture.
        for (SheetSource& source : sources) {
            std::vector<SheetSource> alone;
            alone.push_back(std::move(source));
            addSharing(alone);
        }
        return;
    }

    const auto texture = packing ? make<Texture>(packed(sources, *packing), static_cast<float>(sources[0].scale))
                                 : make<Texture>(std::move(sources[0].image), static_cast<float>(sources[0].scale));
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const SheetSource& source = sources[index];
        const Vec2 at = packing ? packing->places[index] : Vec2{};
        Sheet& sheet = sheets_.emplace_back(Sheet{source.name});
        for (const auto& [name, frame] : source.list["frames"].entries()) {
            const Rect region{frame["x"].number(), frame["y"].number(), frame["w"].number(), frame["h"].number()};
            // Checked against the sheet's own picture before shifting; otherwise a region too
            // large could show a neighbour's pixels. With the picture at (2, 66), a region at (4,
            // 0) moves to (6, 66).
            if (liesInside(region, sizes[index]))
                sheet.frames[name] = make<SpriteFrame>(
                    name, texture, Rect{region.x + at.x, region.y + at.y, region.width, region.height},
                    frame["opaque"].flag());
        }
    }
}

bool FrameCache::shareOneTexture(std::span<const std::string> plists) const {
    const Texture* shared = nullptr;
    for (const std::string& plist : plists) {
        const auto sheet = std::ranges::find(sheets_, plist, &Sheet::name);
        if (sheet == sheets_.end())
            return false;
        // A sheet without frames has no texture to compare and does not stand in the way of
        // sharing.
        if (sheet->frames.empty())
            continue;
        // addSharing gives all frames of a sheet the same texture, so the first speaks for the
        // rest.
        const Texture* texture = &sheet->frames.begin()->second->texture();
        if (shared && texture != shared)
            return false;
        shared = texture;
    }
    return true;
}

// Frames still held by a Ref stay valid. A frame of the same name in an older sheet can be found
// again.
void FrameCache::removeSheet(std::string_view plist) {
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.name == plist; });
}

Ref<SpriteFrame> FrameCache::get(std::string_view name) {
    SpriteFrame* frame = find(name);
    if (!frame)
        reportMissing("frame", name);
    return frame;
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    // Newest first: a later sheet hides equal names in earlier ones. Nothing is reported here,
    // unlike in get.
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        if (const auto entry = sheet->frames.find(name); entry != sheet->frames.end())
            return entry->second.get();
    }
    return nullptr;
}

TextureCache& textures() {
    return service<TextureCache>();
}

FrameCache& frames() {
    return service<FrameCache>();
}

} // namespace engine
