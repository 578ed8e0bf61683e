/*
 * Turns a string into positioned quads in three steps: lettersOf looks up glyphs and kerning, fit
 * wraps the letters at smaller and smaller scales until they suit the box, and placeLine puts each
 * line's quads in place. Wrapping works in unscaled font measures, and the scale is applied when
 * the sizes and quads are made. Lines are spans into the vector of letters, so that vector has to
 * live until the last line is placed. The y axis points up, so lines are placed from the top down
 * by decreasing y.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <limits>
#include <span>

namespace engine {
namespace {

// Division by a scale leaves infinity as it is, so wrap can still recognise a width without limit.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
// The loop in fit stops at the first step that is not above this, so at most 57 steps are taken
// and the text may still overflow its box.
constexpr float kSmallestScale = 0.1f;
/// Down to this scale, shrinking reads better than cutting a word in two.
constexpr float kSmallestScaleForWholeWords = 0.5f;

constexpr std::u32string_view kNeverFirst = U",.:;!?%)]}、。，．：；！？％）］｝〉》」』】〕”’…・ー～々"
                                            U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（［｛〈《「『【〔“‘";

struct Letter {
    char32_t character;
    const Glyph* glyph; ///< Null for a line feed.
    float kerning;      ///< Against the letter before it.
};

struct Line {
    // Holds no line feeds, so every letter in it has a glyph.
    std::span<const Letter> letters;
    float width;
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool cutsWord = false;
};

std::vector<Letter> lettersOf(const BitmapFont& font, std::string_view text) {
    std::vector<Letter> letters;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        // Control characters are not looked up, so a tab vanishes without a report, while a
        // printable character that the font lacks is reported and dropped.
        const Glyph* glyph = character >= ' ' ? font.glyph(character) : nullptr;
        // The previous character moves on just for letters that are kept, so kerning applies
        // between those that end up side by side.
        if (glyph || character == '\n')
            letters.push_back({character, glyph, font.kerning(std::exchange(previous, character), character)});
    }
    return letters;
}

bool isCjk(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    const auto isIn = [](std::u32string_view set, char32_t character) { return set.find(character) != set.npos; };
    // These bans come first and win over the permissions below. No break comes before a space, so
    // spaces stay at the end of the line they follow.
    if (after == ' ' || isIn(kNeverFirst, after) || isIn(kNeverLast, before))
        return false;
    // In "cat dog" the one break is between the space and 'd'. Between two CJK characters a break
    // needs no space.
    return before == ' ' || isCjk(before) || isCjk(after);
}

float widthOf(std::span<const Letter> letters) {
    // Cancels the first letter's kerning, which belongs to a letter on the line before. placeLine
    // leaves it out likewise.
    float width = letters.empty() ? 0 : -letters.front().kerning;
    for (const Letter& letter : letters)
        width += letter.kerning + letter.glyph->advance;
    return width;
}

/// How many of a paragraph's letters go on its first line. Spaces may hang over the edge.
std::size_t firstLineLength(std::span<const Letter> letters, float maxWidth, bool& cutsWord) {
    // 0 means no break so far, as the first possible one is before letter 1.
    std::size_t lastBreak = 0;
    float width = letters.empty() ? 0 : letters.front().glyph->advance;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        if (mayBreakBetween(letters[i - 1].character, letters[i].character))
            lastBreak = i;
        width += letters[i].kerning + letters[i].glyph->advance;
        // With advances of 10, no kerning and a limit of 45, "cat dog" passes the limit at 'd'
        // with 50. The last break is 4, so the line is "cat " with its space.
        if (width > maxWidth && letters[i].character != ' ') {
            cutsWord |= lastBreak == 0;
            // The result is at least 1 here, so each line takes a letter and wrapParagraph comes
            // to an end.
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

void wrapParagraph(std::span<const Letter> rest, float maxWidth, Lines& result) {
    // The body runs once even for an empty paragraph, which gives a blank line between two line
    // feeds.
    do {
        auto line = rest.first(firstLineLength(rest, maxWidth, result.cutsWord));
        rest = rest.subspan(line.size());
        // Trailing spaces must not count in a wrapped line, or centred and right-aligned text
        // would sit too far left. Without a width limit they are kept.
        while (maxWidth != kUnbounded && !line.empty() && line.back().character == ' ')
            line = line.first(line.size() - 1);
        result.lines.push_back({line, widthOf(line)});
        result.width = std::max(result.width, result.lines.back().width);
    } while (!rest.empty());
}

Lines wrap(std::span<const Letter> letters, float maxWidth) {
    Lines result;
    while (!letters.empty()) {
        const auto end = std::ranges::find(letters, U'\n', &Letter::character);
        wrapParagraph({letters.begin(), end}, maxWidth, result);
        // Skips the line feed itself. One at the very end adds no further line, and an empty text
        // has no lines at all.
        letters = {end == letters.end() ? end : end + 1, letters.end()};
    }
    return result;
}

/// Wraps the letters at the largest scale at which they fit the format.
Lines fit(std::span<const Letter> letters, float lineHeight, const TextFormat& format, float& scale) {
    const float width = format.box.width > 0 ? format.box.width : kUnbounded;
    const float height = format.box.height > 0 ? format.box.height : kUnbounded;
    for (scale = 1;; scale *= kShrinkStep) {
        // The limit grows as the text shrinks: a box 200 wide holds 400 unscaled at a scale of
        // 0.5, so each step may break the lines elsewhere.
        Lines wrapped = wrap(letters, width / scale);
        // A single line is mostly leading above and below, and may stand in a box lower than itself.
        const bool tooHigh =
            wrapped.lines.size() > 1 && static_cast<float>(wrapped.lines.size()) * lineHeight * scale > height;
        // A cut word matters just when the height is limited too. With an open height it is
        // accepted at full scale.
        const bool illCut = wrapped.cutsWord && height != kUnbounded && scale > kSmallestScaleForWholeWords;
        if ((tooHigh || illCut) && scale > kSmallestScale)
            continue;
        const float limit = width == kUnbounded && format.maxWidth > 0 ? format.maxWidth : width;
        // Handles what wrapping could not: a label with a maximum width, or a single letter wider
        // than the box. A text 160 wide with a limit of 100 ends at 0.625.
        if (wrapped.width * scale > limit)
            scale = limit / wrapped.width;
        return wrapped;
    }
}

/// The part of a glyph to the right of `x`.
Quad rightOf(const Quad& quad, float x) {
    // For a box from 10 to 30 and x = 25 the share is 0.75, which leaves a strip from 25 to 30.
    // The picture's region is cut by the same share. An x left of the box keeps the whole quad.
    const float share = std::max((x - quad.box.x) / quad.box.width, 0.0f);
    const auto cut = [share](const Rect& r) {
        return Rect{r.x + r.width * share, r.y, r.width * (1 - share), r.height};
    };
    return {cut(quad.box), cut(quad.uv)};
}

/// `pen` is the line's upper-left corner.
void placeLine(const Line& line, Vec2 pen, TextLayout& layout) {
    const float scale = layout.scale;
    // Marks where this line begins, so that its first glyph is not compared with the last one of
    // the line above.
    const std::size_t firstGlyph = layout.glyphs.size();
    for (const Letter& letter : line.letters) {
        const Glyph& glyph = *letter.glyph;
        if (&letter != &line.letters.front())
            pen.x += letter.kerning * scale;
        // The offset counts down from the top of the line, but a box starts at its lower edge:
        // with pen.y 40, offset 4, height 20 and scale 1, y is 16.
        const Rect box{pen.x + glyph.offset.x * scale, pen.y - (glyph.offset.y + glyph.size.height) * scale,
                       glyph.size.width * scale, glyph.size.height * scale};
        // Comes before the check for an empty box, so that a space still moves the pen.
        pen.x += glyph.advance * scale;
        if (box.width <= 0 || box.height <= 0)
            continue;
        if (layout.glyphs.size() > firstGlyph && layout.glyphs.back().box.right() > box.x)
            layout.overlaps.push_back(rightOf(layout.glyphs.back(), box.x));
        layout.glyphs.push_back({box, glyph.uv});
    }
}

/// How much of the spare room comes before the text; both alignments count start, centre, end.
template <class Align>
float indent(Align align, float spare) {
    // With 30 to spare the results are 0, 15 and 30. This relies on the order of the enumerators.
    // Negative room makes centred text stick out equally on both sides.
    return spare * static_cast<float>(align) / 2;
}

} // namespace

TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextFormat& format) {
    TextLayout layout;
    const std::vector<Letter> letters = lettersOf(font, text);
    const Lines wrapped = fit(letters, font.lineHeight(), format, layout.scale);

    const float lineHeight = font.lineHeight() * layout.scale;
    const float textHeight = static_cast<float>(wrapped.lines.size()) * lineHeight;
    layout.lineCount = static_cast<int>(wrapped.lines.size());
    layout.size = {format.box.width > 0 ? format.box.width : wrapped.width * layout.scale,
                   format.box.height > 0 ? format.box.height : textHeight};

    // Lines start on whole pixels, which keeps unscaled text sharp.
    float top = layout.size.height - std::floor(indent(format.vertical, layout.size.height - textHeight));
    for (const Line& line : wrapped.lines) {
        const float left = std::floor(indent(format.horizontal, layout.size.width - line.width * layout.scale));
        placeLine(line, {left, top}, layout);
        top -= lineHeight;
    }
    return layout;
}

} // namespace engine
