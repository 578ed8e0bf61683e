// A font whose glyphs are regions of one picture, described by a ".fnt" file. Measures are in design pixels.
#pragma once

#include "engine/base/NameMap.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct Glyph {
    Rect uv;
    Size size;
    Vec2 offset; ///< Of its upper-left corner: right from the pen, and down from the top of the line.
    float advance = 0;
};

class BitmapFont : public Object {
public:
    /// Null when the file or its picture is missing or damaged.
    static Ref<BitmapFont> load(std::string_view file);

    Texture& texture() const { return *texture_; }
    float lineHeight() const { return lineHeight_; }
    /// Null, and reported, when the font lacks it.
    const Glyph* glyph(char32_t character) const;
    [[nodiscard]] bool has(char32_t character) const { return glyphs_.contains(character); }
    float kerning(char32_t first, char32_t second) const;

private:
    class Line;

    void addGlyph(const Line& line);

    std::string name_;
    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

/// Emptying it never harms a label.
class FontCache {
public:
    /// Loaded on first use. Null, and reported, when that fails.
    Ref<BitmapFont> load(std::string_view file);
    void clear() { fonts_.clear(); }

private:
    NameMap<Ref<BitmapFont>> fonts_;
};

FontCache& fonts();

} // namespace engine
