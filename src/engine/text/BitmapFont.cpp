/*
 * Turns the text of a font description into lookup tables for glyphs and kernings, and keeps
 * loaded fonts for reuse. FontCache::load asks BitmapFont::load on a miss, which walks the
 * contents line by line and lets Line pick the values out by key. Order in the file matters: glyph
 * lines count once a picture is loaded, because their texture coordinates come from it. Distances
 * are divided by the art's scale as they are stored, so lookups need no conversion.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// The first character fills the upper 32 bits, so order matters: 'A' (0x41) before 'V' (0x56)
// gives 0x4100000056, and 'V' before 'A' another key.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

} // namespace

/// One line of a font file: its kind, then key=value pairs.
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    // Without a space, find gives npos and the whole line is the kind.
    std::string_view kind() const { return text_.substr(0, text_.find(' ')); }
    char32_t character(std::string_view key) const { return parse<std::uint32_t>(key); }

    /// 0 when it is absent or absurd.
    float pixels(std::string_view key) const {
        const auto number = parse<float>(key);
        // A NaN fails this comparison too, and so becomes 0.
        return std::abs(number) <= Image::kMaxSide ? number : 0;
    }

    std::string_view quoted(std::string_view key) const {
        const std::string_view rest = after(key);
        // When the closing quote is missing, the length is clamped and the value runs to the end
        // of the line.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : std::string_view();
    }

private:
    std::string_view after(std::string_view key) const {
        // The space and the equals sign make the key match as a whole: " x=" is not found in "
        // xoffset=3". An absent key gives an empty view.
        const std::string lead = ' ' + std::string(key) + '=';
        const std::size_t at = text_.find(lead);
        return text_.substr(at == std::string_view::npos ? text_.size() : at + lead.size());
    }

    template <class Number>
    Number parse(std::string_view key) const {
        const std::string_view rest = after(key);
        Number number = 0;
        // Reading stops at the first character that is not part of the number. On failure or
        // overflow from_chars leaves the 0 in place.
        std::from_chars(rest.data(), rest.data() + rest.size(), number);
        return number;
    }

    // A view into the contents that load holds, so a Line must not outlive them.
    std::string_view text_;
};

Ref<BitmapFont> BitmapFont::load(std::string_view file) {
    const auto art = files().findArt(file);
    const auto contents = art ? readFile(art->path) : std::nullopt;
    if (!contents)
        return nullptr;

    const auto scale = static_cast<float>(art->scale);
    auto font = make<BitmapFont>();
    font->name_ = file;
    for (std::string_view rest = *contents; !rest.empty();) {
        const std::string_view text = rest.substr(0, rest.find('\n'));
        // The extra 1 skips the line feed. The minimum covers a last line that has none.
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
        const Line line(text);
        if (line.kind() == "common")
            font->lineHeight_ = line.pixels("lineHeight") / scale;
        else if (line.kind() == "page" && !font->texture_)
            font->texture_ = loadTextureBeside(art->path, line.quoted("file"), art->scale);
        else if (line.kind() == "char" && font->texture_)
            font->addGlyph(line);
        else if (line.kind() == "kerning")
            font->kernings_[pairKey(line.character("first"), line.character("second"))] = line.pixels("amount") / scale;
    }
    // The kernings and glyphs may be empty, but without a picture or a positive line height no
    // font is handed out.
    return font->texture_ && font->lineHeight_ > 0 ? font : nullptr;
}

void BitmapFont::addGlyph(const Line& line) {
    // The region goes to uvOf in the file's own pixels, while the measures are divided: at a scale
    // of 2, a width of 40 is stored as 20. A repeated id replaces the earlier glyph.
    const float scale = texture_->contentScale();
    const Rect region{line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")};
    glyphs_[line.character("id")] = {.uv = texture_->uvOf(region),
                                     .size = {region.width / scale, region.height / scale},
                                     .offset = Vec2{line.pixels("xoffset"), line.pixels("yoffset")} / scale,
                                     .advance = line.pixels("xadvance") / scale};
}

const Glyph* BitmapFont::glyph(char32_t character) const {
    // The pointer stays good as long as the font does, since glyphs are added during loading
    // alone.
    if (const auto entry = glyphs_.find(character); entry != glyphs_.end())
        return &entry->second;
    reportMissing("glyph", fmt::format("U+{:04X} in {}", static_cast<std::uint32_t>(character), name_));
    return nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto entry = kernings_.find(pairKey(first, second));
    return entry != kernings_.end() ? entry->second : 0;
}

Ref<BitmapFont> FontCache::load(std::string_view file) {
    if (const auto known = fonts_.find(file); known != fonts_.end())
        return known->second;
    // A failure is not remembered, so the next request for the same name tries the file again and
    // reports again.
    auto font = BitmapFont::load(file);
    if (font)
        fonts_.emplace(file, font);
    else
        reportMissing("font", file);
    return font;
}

FontCache& fonts() {
    return service<FontCache>();
}

} // namespace engine
