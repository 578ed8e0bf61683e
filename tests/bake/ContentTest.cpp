#include "bake/Runner.h"
#include "bake/Sources.h"
#include "bake/art/ArtJobs.h"
#include "bake/art/Atlas.h"
#include "bake/art/Composer.h"
#include "bake/fonts/FontJobs.h"
#include "bake/text/StringJobs.h"
#include "bake/text/TableJobs.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Pixels are 0xAARRGGBB, which is why the label tests shift by 24 to get the alpha.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

std::string svg(std::string_view elements, int width = 8, int height = 8) {
    return fmt::format("<svg width=\"{}\" height=\"{}\">\n{}</svg>", width, height, elements);
}

class BakeContent : public testing::Test {
protected:
    BakeContent() { reset(); }

    // Clears the content only; the assets of earlier bakes stay. The loops over cases call it so
    // that the files of one case cannot cause the error of the next.
    void reset() {
        fs::remove_all(content_);
        write("fonts.toml", "");
        write("art/shared/palette.toml", "ink = '#000'\nred = '#f00'");
        write("art/shared/_tile.svg",
              svg(R"(<params pressed="0" text=""/><rect width="8" height="8" fill="{{red}}"/>)"));
    }

    void write(const std::string& name, std::string_view text) { folder_.write("content/" + name, text); }
    std::string asset(const std::string& name) const { return folder_.read("assets/" + name); }

    // A planner throws for content it cannot plan; then no job runs and that error is the whole
    // report. Errors from the jobs arrive in the report of runJobs, so a test reads both kinds in
    // the same way.
    Report bake() const {
        Jobs jobs;
        try {
            for (const auto plan : {planArt, planFonts, planStrings, planTables})
                plan(content_, jobs);
        } catch (const ContentError& error) {
            return {.errors = {error.what()}};
        }
        return runJobs(jobs, {content_, folder_.path("assets")});
    }

    // Renders the first picture of the drawing at scale 1, so pixel coordinates are those of the
    // SVG. Templates must be written before the call, because the library is made from the folder
    // here.
    Image draw(const std::string& drawing) {
        write("art/pictures/drawing.svg", drawing);
        const Library library(content_ / "art");
        return Image::render(compose(picturesOf(content_ / "art/pictures/drawing.svg", library).front(), library), 1);
    }

    support::TempFolder folder_;
    // Made from folder_, so it has to be declared after it.
    const fs::path content_ = folder_.path("content");
};

TEST_F(BakeContent, AnEntryYieldsItsTwinsAndLanguagesAtBothScales) {
    const auto entry = [](std::string name) {
        return name + " = { template = '_tile', text = { en = 'a', cn = 'b', jp = 'c' } }\n";
    };
    write("art/sheets/Menu/list.toml", entry("go") + "lone = { template = '_tile', twin = false, width = 20 }");
    write("art/languages/Words/list.toml", entry("win"));
    write("art/pictures/group/textures/list.toml", entry("sign") + "sky = { template = '_tile', softFocus = true }");
    ASSERT_THAT(bake().errors, testing::IsEmpty());

    EXPECT_THAT(asset("Menu.plist"), AllOf(HasSubstr(">go.png"), HasSubstr(">go_on_cn.png"), HasSubstr(">go_jp.png"),
                                           Not(HasSubstr("lone_"))));
    // lone is the 8 by 8 tile at width 20, so it is 20 high too, and 40 at double scale; go would
    // give 16. Its rectangle covers the whole picture, hence opaque.
    EXPECT_THAT(asset("2x/Menu.plist"), HasSubstr("<key>h</key><integer>40</integer><key>opaque</key><true/>"));
    // A sheet under languages becomes one sheet for each language, so the names inside it carry no
    // language suffix.
    EXPECT_THAT(asset("Words_jp.plist"),
                AllOf(HasSubstr(">win.png"), HasSubstr(">win_on.png"), Not(HasSubstr("win_jp"))));
    EXPECT_THAT(asset("2x/textures/sign_on_jp.png"), HasSubstr("PNG"));
    EXPECT_THAT(asset("textures/sky.png"), HasSubstr("PNG"));
    // With softFocus the picture is baked at single scale only, and the double one reads as empty.
    EXPECT_EQ(asset("2x/textures/sky.png"), "");
}

// Neither include names its file outright: icon gives badge, and the expression in badge gives
// _dot_1. A change there must still reach a, two includes away. Exactly one job may run again, so
// b, which uses none of these files, has to be left alone.
TEST_F(BakeContent, APictureFollowsWhatItIncludesThroughAParameter) {
    write("art/shared/_holder.svg", svg(R"(<include src="{{icon}}"/>)"));
    write("art/shared/badge.svg", svg(R"(<include src="_dot_{{1}}"/>)"));
    write("art/shared/_dot_1.svg", svg(R"(<circle r="4"/>)"));
    write("art/pictures/list.toml", "a = { template = '_holder', icon = 'badge' }\nb = { template = '_tile' }");
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    const std::string before = asset("a.png");

    write("art/shared/_dot_1.svg", svg(R"(<circle r="6"/>)"));
    EXPECT_EQ(bake().baked, 1);
    EXPECT_NE(asset("a.png"), before);
}

// The copies have cx 2 and 2 + 1 * 2 * 2 = 6. At width 4 they cover x from 0 to 4 and from 4 to 8,
// and both cover y from 4 to 8, since cx is the middle but y is the top. Each brings a gradient
// with the id g; if the two shared it, they could not differ in colour.
TEST_F(BakeContent, IncludesArePlacedScaledAndKeepTheirOwnIds) {
    write("art/shared/_swatch.svg", svg(R"svg(<linearGradient id="g"><stop stop-color="{{colour}}"/></linearGradient>
                                           <rect width="8" height="8" fill="url(#g)"/>)svg"));
    const Image image = draw(svg(R"(<include repeat="2" src="_swatch" colour="{{i > 0 ? '#00f' : red}}"
                                             cx="{{2 + i * (1 + 1) * 2}}" y="4" width="4"/>)"));
    EXPECT_EQ(image.at(0, 4), kRed);
    EXPECT_EQ(image.at(7, 7), kBlue);
    // One row above the second copy, so still transparent.
    EXPECT_EQ(image.at(4, 3), 0u);
}

// All the alignments describe the same box, x from 20 to 80 and y from 20 to 40: by its middle at
// 50, its left edge at 20 or its right edge at 80. Size 60 is far too large for a height of 20, so
// the text has to shrink.
TEST_F(BakeContent, ALabelStaysInsideItsBox) {
    for (const char* attributes :
         {"x='50'", "x='50' wrap='1'", "x='20' align='left'", "x='80' align='right' drop='9'"}) {
        const Image image = draw(
            svg(fmt::format("<label {} y='30' size='60' width='60' height='20'>Jumpy 摩托 Ågy</label>", attributes),
                100, 60));
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Counts pixels with an alpha above 32, which lets the faintest rim of a glyph pass.
            // The shift binds tighter than the comparison, so each pixel adds 0 or 1.
            for (int x = 0; x < image.width(); ++x)
                (x >= 20 && x < 80 && y >= 20 && y < 40 ? inside : outside) += image.at(x, y) >> 24 > 32;
        }
        // Without this, a label that drew nothing would pass.
        EXPECT_GT(inside, 100) << attributes;
        EXPECT_EQ(outside, 0) << attributes;
    }
}

// Forty letters squeezed into 400 pixels have 10 each, so column 396 belongs to the last M.
TEST_F(BakeContent, ALongLabelIsDrawnToItsEnd) {
    const std::string text = std::string(40, 'M');
    const Image image =
        draw(svg("<label x='0' y='10' size='40' width='400' align='left'>" + text + "</label>", 400, 20));
    EXPECT_GT(image.at(396, 10) >> 24, 0u);
}

TEST_F(BakeContent, AFontHoldsTheCharactersOfItsLanguage) {
    write("fonts.toml", "[fonts]\nbody = { size = 12, edge = 1, languages = ['cn'] }");
    // Numbered placeholders may change places between languages, and %% does not count as an
    // argument.
    write("strings/a.toml", "go = { en = 'Go & <win>', cn = '走', jp = 'ゴ' }\n"
                            "of = { en = '%d of %s: 100%%', cn = '%2$s的%1$d', jp = '%2$sの%d' }");
    // Makes the font once without tips.toml, so that the next bake has to notice the new text and
    // add 快.
    bake();
    write("strings/tips.toml", "tip = { en = 'Fast', cn = '快', jp = '速' }");
    ASSERT_THAT(bake().errors, testing::IsEmpty());

    const auto glyph = [](char32_t character) { return HasSubstr(fmt::format("char id={} ", uint32_t(character))); };
    // No text contains ~, so the font gets it whatever the strings say. ゴ occurs only in jp, which
    // the font does not list.
    EXPECT_THAT(asset("2x/body.fnt"), AllOf(glyph(U' '), glyph(U'~'), glyph(U'走'), glyph(U'快'), Not(glyph(U'ゴ'))));
    EXPECT_THAT(asset("Rc.plist"), AllOf(HasSubstr("Go &amp; &lt;win&gt;"), Not(HasSubstr("Fast"))));
    EXPECT_THAT(asset("St_jp.plist"), HasSubstr("速"));
}

// z stays ahead of a, so keys are not sorted. 30.0 is written as 30 and true as 1.
TEST_F(BakeContent, ATableKeepsItsOrder) {
    write("tables/t.toml", "[[row]]\nz = 0.1\na = true\n[[row.list.item]]\nn = 2\n[[row]]\nz = 30.0");
    bake();
    std::string xml = asset("t.dat");
    std::erase_if(xml, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_THAT(xml, HasSubstr("<row><z>0.1</z><a>1</a><list><item><n>2</n></item></list></row><row><z>30</z></row>"));
}

TEST_F(BakeContent, MistakesAreReportedWithTheirFileAndLine) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/pictures/x.svg", svg("<g>"), "not well-formed"},
        {"art/pictures/x.svg", svg("<g opacity='{{nothing}}'/>"), "'nothing' has no value"},
        {"art/pictures/x.svg", svg("<include src=\"nothing\"/>"), "no drawing 'nothing'"},
        {"art/pictures/x.svg", svg("<label>🏍</label>"), "🏍"},
        {"art/pictures/x.svg", svg("<label>א</label>"), "no typeface"}, // Most machines have a font with this one.
        {"art/sheets/B/x.toml", "\nnew = { template = '_nothing' }", "no drawing '_nothing'"},
        {"art/sheets/B/x.toml", "\ntaken = { template = '_tile' }", "already made by"},
        {"strings/x.toml", "\ntaken = 'again'", "already in"},
        {"strings/x.toml", "\nk = { en = 'a', cn = 'b' }", "'jp' text is missing"},
        {"strings/x.toml", "\nk = { en = '%d of %s', cn = '%s的%d', jp = '%d%s' }", "format arguments"},
        {"strings/x.toml", "\nk = { en = '%d of %s', cn = '%2$d的%1$s', jp = '%d%s' }", "format arguments"},
        {"tables/DailySignInfo.toml", "[[sign_info]]\nsign_award = '" + std::string(32, '1') + "'", "at most 31"},
    };
    for (const auto& [file, text, complaint] : cases) {
        reset();
        // taken already exists in another sheet and another string file, so the repeats have to be
        // found across files.
        write("art/sheets/A/taken.svg", svg(""));
        write("strings/a.toml", "taken = 'first'");
        write(file, text);
        EXPECT_THAT(bake().errors, testing::ElementsAre(AllOf(HasSubstr(file + ":2: "), HasSubstr(complaint))));
    }
}

TEST_F(BakeContent, ATableThatNamesWhatIsMissingIsRefused) {
    // A small set of tables whose references all hold. The empty second stage still counts as a
    // stage, the last numbers in lw_prop add up to 100, and map 0 with stage 0 passes although no
    // such map exists. The track can be empty because bake plans no tracks.
    const auto writeTables = [this] {
        write("art/sheets/A/icon.svg", svg(""));
        write("art/sheets/A/head_0.svg", svg(""));
        write("strings/a.toml", "name = 'Name'");
        write("tracks/1_01.track", "");
        write("tables/motorsParts.toml", "item_info = [{ item_code = 0, item_name = 'name', icon_name = 'icon.png' }]");
        write("tables/motors.toml", "motor_info = [{ motor_id = 1, res_file = 'A', flame_img = 'icon.png' }]");
        write("tables/riders.toml", "rider_info = [{ rider_id = 0, head_img = 'head_%d.png', head_frames = 1 }]");
        write("tables/md.toml", "[[map_info]]\nmap_index = 1\nstage_infos.stage = [{ map_file = '1_01.xml', "
                                "lw_prop = '0,5,10;0,1,20;0,1,20;0,1,20;0,1,30' }, {}]");
        write("tables/MissionInfo.toml", "Mission_Info = [{ map_id = 1, stage_id = 2 }, { map_id = 0, stage_id = 0 }]");
        write("tables/giftbag.toml", "gift_info = [{ gift_type = 2, gift_award = '1,1|0,500|x' }]");
    };
    writeTables();
    // Shows that the set is accepted, so a later error comes from the table that a case puts in.
    ASSERT_THAT(bake().errors, testing::IsEmpty());

    // With head_frames = 2 the %d stands for 0 and 1, and only head_0 exists. The award '1,1'
    // names a motorbike for gift_type 2 but an item for gift_type 1. Stage 2 of map 1 passes in
    // MissionInfo above and is refused in tournament.
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"motorsParts", "item_info = [\n{ item_code = 0, icon_name = 'gone.png' }]", "no picture 'gone.png'"},
        {"motorsParts", "item_info = [\n{ item_code = 0, item_name = 'gone' }]", "no text 'gone'"},
        {"riders", "rider_info = [\n{ rider_id = 0, head_img = 'head_%d.png', head_frames = 2 }]",
         "no picture 'head_1.png'"},
        {"motors", "motor_info = [\n{ motor_id = 1, res_file = 'Gone' }]", "no sheet 'Gone'"},
        {"motors",
         "[[motor_info]]\nupgrade_infos.type = [{ upgrade_datas.upgrade = [{ consumables = '0,1' }] }]\nmotor_id = 1",
         "'0,1' is not 3 numbers"},
        {"DailySignInfo", "sign_info = [\n{ sign_id = 1, sign_award = '0,100|7,1' }]", "no item 7"},
        {"giftbag", "gift_info = [\n{ gift_type = 2, gift_award = '2,1|0,500' }]", "no motorbike 2"},
        {"giftbag", "gift_info = [\n{ gift_type = 1, gift_award = '1,1' }]", "no item 1"},
        {"md", "[[map_info]]\nstage_infos.stage = [{ map_file = '1_02.xml' }, {}]\nmap_index = 1",
         "no track for '1_02.xml'"},
        {"md", "[[map_info]]\nstage_infos.stage = [{ lw_prop = '0,1,40;0,1,20;0,1,20;0,1,20' }, {}]\nmap_index = 1",
         "not 4"},
        {"md",
         "[[map_info]]\nstage_infos.stage = [{ lw_prop = '0,1,10;0,1,20;0,1,20;0,1,20;0,1,20' }, {}]\nmap_index = 1",
         "add up to 90"},
        {"tournament", "[[tournament_info]]\nmatches.match = [{ map_id = 1, stage_id = 2 }]", "map 1 has no stage 2"},
        {"MissionInfo", "Mission_Info = [\n{ map_id = 1, stage_id = 0 }]", "map 1 has no stage 0"},
        {"bosstalking", "[[talking_info]]\ntalking_mapid = 2", "there is no map 2"},
        {"teachguide", "[[teach_info]]\nteach_event.event_info = [{ event_rlid = 1, event_desc = 'name' }]",
         "no rider 1"},
    };
    for (const auto& [table, text, complaint] : cases) {
        reset();
        writeTables();
        // Replaces the good table of that name, or adds one that the set does not have.
        write("tables/" + table + ".toml", text);
        EXPECT_THAT(bake().errors,
                    testing::ElementsAre(AllOf(HasSubstr("tables/" + table + ".toml:2: "), HasSubstr(complaint))))
            << text;
    }
}

TEST(BakeAtlas, EveryImageSurvivesWithItsEdgesRepeated) {
    std::vector<Image> images;
    for (int i = 0; i < 60; ++i) {
        // Each image has a flat colour of its own, so a pixel tells which image it came from. The
        // sizes stay within 150 by 90, for example 1 + 185 % 150 = 36 by 1 + 265 % 90 = 86 for i =
        // 5, so the rectangle covers them all.
        const std::string fill = fmt::format(R"(<rect width="300" height="300" fill="#0000{:02x}"/>)", i);
        images.push_back(Image::render(makeDrawing(fill, 1 + i * 37 % 150, 1 + i * 53 % 90), 1));
    }
    const auto atlas = packAtlas(images);
    ASSERT_TRUE(atlas);
    for (size_t i = 0; i < images.size(); ++i) {
        // Running from -1 to the height itself takes in a border one pixel wide. As the image is
        // flat, its repeated edge has the colour of pixel 0, 0. Filtering at the edge then mixes
        // in no neighbour.
        for (int y = -1; y <= images[i].height(); ++y) {
            for (int x = -1; x <= images[i].width(); ++x)
                ASSERT_EQ(atlas->texture.at(atlas->spots[i].x + x, atlas->spots[i].y + y), images[i].at(0, 0)) << i;
        }
    }
    // An image as wide as the largest texture leaves no room for its border, so nothing comes
    // back.
    EXPECT_FALSE(packAtlas({Image(kMaxTextureSide, 1)}));
}

} // namespace
} // namespace bake
