#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <algorithm>

namespace engine {
namespace {

Ref<Texture> readTexture(const std::string& path, int contentScale) {
    std::optional<Image> image;
    if (const auto bytes = readFile(path))
        image = Image::decode(*bytes);
    return image ? make<Texture>(std::move(*image), static_cast<float>(contentScale)) : nullptr;
}

bool liesInside(const Rect& region, Size size) {
    return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 && region.right() <= size.width &&
           region.top() <= size.height;
}

} // namespace

Ref<Texture> loadTextureBeside(const std::string& ownerPath, std::string_view file, int contentScale) {
    const std::string folder = ownerPath.substr(0, ownerPath.rfind('/') + 1);
    auto texture = isPlainFileName(file) ? readTexture(folder + std::string(file), contentScale) : nullptr;
    if (!texture)
        reportMissing("picture", file);
    return texture;
}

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
    return pictures_[std::string(file)] = make<SpriteFrame>(std::string(file), texture);
}

void TextureCache::remove(std::string_view file) {
    pictures_.erase(std::string(file));
}

void FrameCache::addSheet(std::string_view plist) {
    if (std::ranges::find(sheets_, plist, &Sheet::name) != sheets_.end())
        return;
    const auto art = files().findArt(plist);
    const auto list = art ? PropertyList::parse(readFile(art->path).value_or("")) : std::nullopt;
    if (!list) {
        reportMissing("sheet", plist);
        return;
    }
    const auto texture = loadTextureBeside(art->path, (*list)["texture"].text(), art->scale);
    if (!texture)
        return;

    Sheet& sheet = sheets_.emplace_back(Sheet{std::string(plist)});
    for (const auto& [name, frame] : (*list)["frames"].entries()) {
        const Rect region{frame["x"].number(), frame["y"].number(), frame["w"].number(), frame["h"].number()};
        if (liesInside(region, texture->pixelSize()))
            sheet.frames[name] = make<SpriteFrame>(name, texture, region, frame["opaque"].flag());
    }
}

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
