/*
 * Checks line breaking, measuring, shrinking, UTF-8 decoding and keyboard entry against sizes
 * worked out by hand. The fixture's constructor writes a small bitmap font into the test's folder,
 * and the label tests lay text out with it. The text field test uses a TrueType font instead, and
 * drives the field through the engine's input.
 */
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <map>

namespace engine {
namespace {

/// A font whose glyphs are all 10 wide and 20 high, in which only "AV" is kerned.
class TextTest : public support::EngineTest {
protected:
    TextTest() {
        EXPECT_TRUE((Image{10, 20, std::vector<Color>(200)}.savePng(folder_.path("font.png"))));
        std::string text = "common lineHeight=20 base=16\npage id=0 file=\"font.png\"\nchar id=32 xadvance=10\n";
        // The space has only an advance; these characters all share the one 10 by 20 picture.
        for (const std::uint32_t id : std::u32string_view(U"aAV!山。「"))
            text += fmt::format("char id={} x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n", id);
        font_ = folder_.write("font.fnt", text + "kerning first=65 second=86 amount=-3\n");
    }

    // Counts glyphs from the top line down: y grows upwards, so negating it makes the map's
    // ascending order start at the highest line. Spaces yield no glyph.
    static std::vector<int> glyphsPerLine(const BitmapLabel& label) {
        std::map<float, int> byDepth;
        for (const Quad& glyph : label.layout().glyphs)
            ++byDepth[-glyph.box.y];
        std::vector<int> counts;
        for (const auto& [depth, count] : byDepth)
            counts.push_back(count);
        return counts;
    }

    std::string font_;
};

TEST_F(TextTest, WrapsAtSpacesAndBetweenIdeographsButNotAtPunctuation) {
    // Five glyphs fill the width of 50. "aa aa!" needs 60, and the mark stays with its word,
    // giving 2 and 3. A line may not start with "。" or end with "「", so a sixth character moves
    // one more down with it: 4 and 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"aa aa aa", {4, 2}},     {"aaaaa   aa", {5, 2}},   {"a\naa", {1, 2}},
        {"aaaaaaa", {5, 2}},      {"aa aa!", {2, 3}},       {"山山山山山山山", {5, 2}},
        {"山山山山山。", {4, 2}}, {"山山山山「山", {4, 2}}, {"山山山aaa", {3, 3}},
    };
    for (const auto& [text, expected] : cases) {
        const auto label = make<BitmapLabel>(font_, text, TextFormat{{50, 0}});
        EXPECT_EQ(glyphsPerLine(*label), expected) << text;
        EXPECT_EQ(label->size(), (Size{50, 40})) << text;
    }
}

TEST_F(TextTest, MeasuresAndAligns) {
    const auto label = make<BitmapLabel>(font_, "aa");
    label->setText("AVa\na");
    // 10 + 10 - 3 + 10 = 27.
    EXPECT_EQ(label->size(), (Size{27, 40}));

    label->setText("aa");
    // The text is 20 by 20 in a box of 100 by 60, so centring leaves (100 - 20) / 2 = 40 and (60 -
    // 20) / 2 = 20.
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {{HAlign::Left, VAlign::Top, {0, 40}},
                                                      {HAlign::Center, VAlign::Center, {40, 20}},
                                                      {HAlign::Right, VAlign::Bottom, {80, 0}}};
    for (const auto& [horizontal, vertical, corner] : cases) {
        label->setBox({100, 60}, horizontal, vertical);
        EXPECT_EQ(label->layout().glyphs.front().box.origin(), corner);
    }
}

TEST_F(TextTest, ALongTextShrinksToStayInside) {
    const auto label = make<BitmapLabel>(font_, "aaa aaa aaa aaa aaa aaa aaa aaa", TextFormat{{80, 40}});
    EXPECT_EQ(label->layout().glyphs.size(), 24u);
    // Three lines of at most three words fit at 40 / 60, about 0.67; a smaller scale would shrink
    // more than needed.
    EXPECT_GT(label->layout().scale, 0.6f);
    for (const Quad& glyph : label->layout().glyphs)
        EXPECT_TRUE(Rect::of({80, 40}).contains(glyph.box.origin()) && glyph.box.right() <= 80);

    label->setText("aaaaaaaaaa");
    EXPECT_EQ(label->layout().lineCount, 1) << "a word is shrunk rather than cut";
    label->setBox({});
    label->setMaxWidth(50);
    // The word is 100 wide, so halving it to fit also halves the height.
    EXPECT_EQ(label->size(), (Size{50, 10}));
    label->setText("a");
    EXPECT_EQ(label->size(), (Size{10, 20}));
}

TEST_F(TextTest, MissingGlyphsAndInvalidBytesAreReportedOnceAndLeftOut) {
    // The literal is split because "\xb1a" would read as one escape. The two reports are one for
    // both z's and one for the broken bytes.
    EXPECT_EQ(make<BitmapLabel>(font_, "azz\xff\xe5\xb1"
                                       "a")
                  ->width(),
              20);
    EXPECT_EQ(missingAssets().size(), 2u);

    const auto figures = make<CharMapLabel>(folder_.path("font.png"), Size{5, 20}, '0', "01 2");
    // Four cells of 5: characters without a picture still take up their width.
    EXPECT_EQ(figures->size(), (Size{20, 20}));
    EXPECT_EQ(missingAssets().size(), 3u);
}

TEST(Utf8Test, CountsAndCutsBetweenCharacters) {
    EXPECT_EQ(characterCount("aé山🏁"), 4u);
    EXPECT_EQ(firstCharacters("aé山🏁", 3), "aé山");
    EXPECT_EQ(firstCharacters("aé", 9), "aé");
    // Each byte of the overlong pair is replaced separately.
    EXPECT_EQ(decodeUtf8("\xc0\x80z\xe5"), U"\uFFFD\uFFFDz\uFFFD");
}

TEST_F(TextTest, AFieldTypesThroughItsHooksAndGivesUpTheKeyboard) {
    TextField* field = showScene().add(make<TextField>("fonts/fontArialRd.ttf", 28));
    std::string heard;
    field->setHooks({.attached = [&] { heard += "<"; },
                     .detached = [&] { heard += ">"; },
                     .inserting = [&](std::string_view text) { return text == "\n" || field->characterCount() < 3; },
                     .deleting = [&](std::string_view text) { heard += text; }});
    field->attachKeyboard();
    field->attachKeyboard();
    input().postText("Zo\të and more");
    runFrames(1);
    EXPECT_EQ(field->text(), "Zoë");
    EXPECT_GT(field->width(), 20);

    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    EXPECT_EQ(field->text(), "Zo");
    // Attaching twice is heard once.
    EXPECT_EQ(heard, "<ë>");

    field->attachKeyboard();
    field->removeFromParent();
    EXPECT_EQ(input().textSink(), nullptr);
}

} // namespace
} // namespace engine
