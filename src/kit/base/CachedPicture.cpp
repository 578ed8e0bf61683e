/*
 * Maps links to file names in the writable folder and turns those files into sprites. Loading and
 * removing both go through hasCachedPicture, so the check of the name comes before either touches
 * a file.
 */
#include "kit/base/CachedPicture.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "kit/base/KvCrypto.h"

#include <algorithm>

namespace cliffhop {
namespace {

struct Format {
    std::string_view inLink;
    std::string_view extension;
};

// The first entry found anywhere in the link wins, whatever follows it, so a query after the file
// name does no harm. A link with both ".jpg" and ".png" counts as ".png".
constexpr Format kFormats[] = {
    {".png", ".png"}, {".jpg", ".jpg"}, {".jpeg", ".jpg"}, {".tif", ".tif"}, {".webp", ".webp"},
};

std::optional<std::string_view> getImageFileFormat(std::string link) {
    std::ranges::transform(link, link.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    for (const Format& format : kFormats) {
        if (link.find(format.inLink) != std::string::npos)
            return format.extension;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> cachedPictureName(std::string_view link) {
    const auto extension = getImageFileFormat(std::string(link));
    if (!extension)
        return std::nullopt;
    // The hash is taken from the link as given, not from the lower-case copy, so links that differ
    // in case get different names.
    return KvCrypto::hexMD5(link).append(*extension);
}

bool hasCachedPicture(std::string_view name) {
    return isPlainFileName(name) && fileExists(files().writablePath(name));
}

Ref<Sprite> loadCachedPicture(std::string_view name) {
    if (!hasCachedPicture(name))
        return nullptr;
    auto image = Image::decode(readFile(files().writablePath(name)).value_or(""));
    if (!image)
        return nullptr;
    return make<Sprite>(make<SpriteFrame>(std::string(name), make<Texture>(std::move(*image))));
}

void removeCachedPicture(std::string_view name) {
    if (hasCachedPicture(name))
        removeFile(files().writablePath(name));
}

} // namespace cliffhop
