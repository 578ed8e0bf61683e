/*
 * Draws real frames and checks them by their pixels, by the number of draw calls or by what they
 * leave loaded. A test opens a canvas first, makes its pictures from coloured stripes, builds a
 * scene and then compares points of the frame that was read back. The galleries at the end use the
 * game's own assets instead: they show a page full of nodes and hide one after another, to prove
 * that each leaves a mark on the picture.
 */
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Particles.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/TextField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class RenderTest : public support::EngineTest {
protected:
    Scene& showCanvas(Size frameSize = {200, 100}) {
        // The frame size is read when the engine starts, so the restart follows it, and drawing is
        // enabled on the new engine. Open the canvas before loading pictures or adding nodes, for
        // they belong to the engine that runs at the time.
        config_.frameSize = frameSize;
        restartEngine();
        enableDrawing();
        return showScene();
    }

    /// Writes a picture of upright stripes, each 10 pixels wide, and returns its path.
    std::string stripes(const std::string& name, const std::vector<Color>& colors) {
        Image image{static_cast<int>(colors.size()) * 10, 20};
        // Pixels run row by row. In a picture 30 wide, pixel 35 is column 5 of the second row, and
        // 5 / 10 picks colour 0.
        for (int i = 0; i < image.width * image.height; ++i)
            image.pixels.push_back(colors[i % image.width / 10]);
        EXPECT_TRUE(image.savePng(folder_.path(name)));
        return folder_.path(name);
    }

    const Image& draw() {
        engine_->draw();
        // Hands out the one stored frame, which the next draw overwrites. To compare two frames,
        // copy the first.
        return frame_ = renderer().readFrame();
    }

    /// Draws, and checks pixels that are counted from the frame's lower-left corner.
    void expectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
        draw();
        for (const auto& [point, color] : expected) {
            SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
            // The image counts its rows from the top, so in a frame 100 high a point at y 50 is
            // read from row 49.
            const Color found = frame_.at(static_cast<int>(point.x), frame_.height - 1 - static_cast<int>(point.y));
            // Blending rounds, so each channel may be off by 2.
            EXPECT_NEAR(found.r, color.r, 2);
            EXPECT_NEAR(found.g, color.g, 2);
            EXPECT_NEAR(found.b, color.b, 2);
        }
    }

    Image frame_;
};

Ref<Shape> disc(Vec2 center, float radius) {
    auto shape = make<Shape>();
    shape->addCircle(center, radius, 32);
    return shape;
}

TEST_F(RenderTest, BlendsTintsFadesAndMirrors) {
    Scene& scene = showCanvas();
    scene.add(make<ColorLayer>(kBlue));
    const std::string red = stripes("red.png", {kRed});
    // An alpha of 128 leaves about half of the blue: 128 red and 127 blue. The next sprite gets
    // the same effect from an opacity of 64, with 64 red and 191 blue.
    scene.add(Sprite::fromFile(stripes("glass.png", {{255, 0, 0, 128}})), {10, 50});
    scene.add(Sprite::fromFile(red), {30, 50})->setOpacity(64);
    scene.add(Sprite::fromFile(red), {50, 50})->setBlend(Blend::Additive);
    scene.add(Sprite::fromFile(stripes("white.png", {kWhite})), {70, 50})->setColor(kGreen);
    // Covers x 90 to 110. Mirrored, its green half is on the left, where 95 is checked.
    scene.add(Sprite::fromFile(stripes("pair.png", {kRed, kGreen})), {100, 50})->setFlippedX(true);
    // The layer's own colour is half transparent and darkens the blue behind it, but it does not
    // fade its child, which stays full red at 180, 20.
    Node* shade = scene.add(make<ColorLayer>(Color{0, 0, 0, 128}, Size{40, 40}), {150, 0});
    shade->add(Sprite::fromFile(red), {30, 20});

    expectPixels({{{10, 50}, {128, 0, 127}},
                  {{30, 50}, {64, 0, 191}},
                  {{50, 50}, {255, 0, 255}},
                  {{70, 50}, kGreen},
                  {{95, 50}, kGreen},
                  {{105, 50}, kRed},
                  {{160, 20}, {0, 0, 127}},
                  {{180, 20}, kRed}});
}

TEST_F(RenderTest, NineSliceKeepsItsEdgesAndABarShowsItsLeftPart) {
    Scene& scene = showCanvas();
    const std::string picture = stripes("three.png", {kRed, kGreen, kBlue});
    scene.add(NineSlice::fromFile(picture), {100, 75})->setSize({200, 40});
    scene.add(make<ProgressBar>(textures().loadFrame(picture)), {15, 10})->setPercent(50);

    // Only the middle is stretched: the outer stripes remain 10 pixels wide. Were the whole
    // picture stretched, red would reach to about 67 and cover the point at 25.
    expectPixels({{{8, 75}, kRed}, {{25, 75}, kGreen}, {{175, 75}, kGreen}, {{192, 75}, kBlue}});
    // Half of 30 pixels are shown, so pixel 14 is the last. It is green because the bar is cut
    // off; squeezing it would put blue there.
    expectPixels({{{8, 10}, kRed}, {{14, 10}, kGreen}, {{15, 10}, kBlack}});
}

TEST_F(RenderTest, ClipsNestAndLeaveNothingBehind) {
    Scene& scene = showCanvas();
    Node* box = scene.add(ClipNode::toRect({0, 20, 200, 80}));
    Node* round = box->add(make<ClipNode>(disc({50, 50}, 45)));
    // The second argument turns the clip round, so that it shows what is outside its disc.
    ClipNode* holed = round->add(make<ClipNode>(disc({50, 50}, 10), true));
    Node* ring = holed->add(make<ColorLayer>(kRed));
    scene.add(make<ClipNode>(disc({130, 50}, 38)))->add(make<ColorLayer>(kGreen));

    // The ring is seen 20 from the centre. The other points fall in the hole, below the
    // rectangle's edge at 20, and about 57 from the centre, outside the radius of 45.
    expectPixels({{{30, 50}, kRed}, {{50, 50}, kBlack}, {{50, 15}, kBlack}, {{10, 90}, kBlack}});
    // The point 92, 38 is about 44 from the first centre and 40 from the second. It is inside the
    // first disc only, so the second clip must not touch it.
    expectPixels({{{130, 50}, kGreen}, {{92, 38}, kRed}});
    // Input asks the same question as drawing, so the answers have to agree with the pixels above.
    EXPECT_TRUE(ring->isShownAt({30, 50}));
    for (const Vec2 hidden : {Vec2{50, 50}, Vec2{50, 15}, Vec2{10, 90}})
        EXPECT_FALSE(ring->isShownAt(hidden));

    // Moves the hole to 30, 50 and thereby uncovers its old place.
    holed->stencil().setPosition({-20, 0});
    expectPixels({{{30, 50}, kBlack}, {{50, 50}, kRed}});
    // A hidden stencil covers nothing, and so a reversed clip cuts nothing away.
    holed->stencil().setVisible(false);
    expectPixels({{{30, 50}, kRed}});
}

TEST_F(RenderTest, LetterboxBarsStayBlackAndClipsFollowTheScale) {
    Scene& scene = showCanvas();
    // A square of 50 in a frame of 200 by 100 is scaled by 2 and stands at x 50 to 150, between
    // two bars of 50.
    director().setDesignSize({50, 50});
    // Reaches far beyond the design area on all sides, so anything drawn over the bars would show
    // as red.
    scene.add(make<ColorLayer>(kRed, Size{500, 500}), {-100, -100});
    scene.add(ClipNode::toRect({10, 0, 10, 10}))->add(make<ColorLayer>(kGreen));

    expectPixels({{{49, 50}, kBlack}, {{50, 50}, kRed}, {{149, 50}, kRed}, {{150, 50}, kBlack}});
    // The clip's x of 10 to 20 becomes 50 + 20 to 50 + 40, and its height becomes 20. The points
    // lie just inside and just outside these edges.
    expectPixels({{{69, 5}, kRed}, {{70, 5}, kGreen}, {{89, 19}, kGreen}, {{90, 19}, kRed}, {{89, 20}, kRed}});
}

TEST_F(RenderTest, BatchesAcrossOtherTexturesOnlyWhereThatCannotBeSeen) {
    Scene& scene = showCanvas();
    const std::string red = stripes("red.png", {kRed, kRed});
    const std::string green = stripes("green.png", {kGreen});
    // Red and green alternate in drawing order, but the pairs stand 40 apart and do not overlap.
    // All reds can go first and all greens after them, which takes two calls.
    for (float x = 20; x < 200; x += 40)
        scene.add(Sprite::fromFile(red), {x, 50})->add(Sprite::fromFile(green), {10, 10});
    // Lies wholly outside the frame, so its texture must not cost a call.
    scene.add(Sprite::fromFile(stripes("far.png", {kBlue})), {300, 50});
    expectPixels({{{180, 50}, kGreen}, {{172, 50}, kRed}});
    EXPECT_EQ(renderer().drawCalls(), 2);

    // This one covers an earlier green. Joining it to the first batch of reds would put it
    // underneath, so it needs a third call.
    scene.add(Sprite::fromFile(red), {180, 50});
    expectPixels({{{180, 50}, kRed}, {{140, 50}, kGreen}});
    EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(RenderTest, TrianglesRepeatATexture) {
    // Draws one triangle directly, with texture coordinates outside 0 to 1, one of them negative.
    struct Ground : Node {
        Ref<Texture> texture;
        void draw(Renderer& renderer, const DrawState& state) const override {
            const Vertex corners[] = {{{0, 0}, {0, 0}}, {{200, 0}, {10, 0}}, {{0, 100}, {0, -5}}};
            renderer.drawTriangles(corners, state.transform, texture.get());
        }
    };
    Ground* ground = showCanvas().add(make<Ground>());
    // The textures belong to the engine that showCanvas() has just started, so the picture is
    // loaded after it.
    ground->texture = textures().load(stripes("pair.png", {kRed, kGreen}));
    ground->texture->setSampling(Texture::Filter::Nearest, Texture::Wrap::Repeat);

    // The picture repeats ten times over 200 pixels, once every 20. Pixel 109 is 9 into a repeat
    // and red, 110 is 10 into it and green. The last point lies beyond the slanted edge.
    expectPixels({{{109, 5}, kRed}, {{110, 5}, kGreen}, {{120, 5}, kRed}, {{150, 90}, kBlack}});
}

TEST_F(RenderTest, EmptyingTheCachesSparesWhatIsInUseAndFreesTheRest) {
    Scene& scene = showCanvas();
    stripes("sheet.png", {kRed, kGreen});
    const std::string sheet = folder_.write("sheet.plist", R"(<plist><dict>
        <key>texture</key><string>sheet.png</string>
        <key>frames</key><dict>
            <key>green.png</key><dict><key>x</key><integer>10</integer><key>y</key><integer>0</integer>
                <key>w</key><integer>10</integer><key>h</key><integer>20</integer></dict>
            <key>outside.png</key><dict><key>x</key><integer>15</integer><key>y</key><integer>0</integer>
                <key>w</key><integer>10</integer><key>h</key><integer>20</integer></dict>
        </dict></dict></plist>)");
    frames().addSheet(sheet);
    // This frame would run from 15 to 25 in a picture only 20 wide, so it is not taken up.
    EXPECT_FALSE(frames().contains("outside.png"));
    Sprite* sprite = scene.add(Sprite::fromFrame("green.png"), {20, 50});
    // Weak, so that the test itself does not keep the texture loaded.
    const Weak<Texture> texture = &sprite->frame()->texture();
    scene.add(Sprite::fromFile(stripes("blue.png", {kBlue})), {60, 50});

    // Sheet and cache give up their hold and a frame passes, but the sprites still hold their
    // pictures and must draw as before.
    frames().removeSheet(sheet);
    textures().clear();
    runFrames(1);
    EXPECT_FALSE(frames().contains("green.png"));
    expectPixels({{{20, 50}, kGreen}, {{60, 50}, kBlue}});

    // The sprite was the texture's last user. One frame later the texture is gone as well.
    sprite->removeFromParent();
    runFrames(1);
    EXPECT_FALSE(texture);
}

TEST_F(RenderTest, SheetsAddedTogetherShareATextureAndKeepTheirEdges) {
    Scene& scene = showCanvas();
    // Writes a picture and a sheet that names only its first 10 pixels as a frame. Further stripes
    // are there to show up if filtering reaches past that edge.
    const auto sheet = [&](const std::string& name, const std::vector<Color>& colors, const std::string& frame) {
        stripes(name + ".png", colors);
        return folder_.write(name + ".plist", "<plist><dict><key>texture</key><string>" + name +
                                                  ".png</string><key>frames</key><dict><key>" + frame +
                                                  "</key><dict><key>x</key><integer>0</integer><key>y</key>"
                                                  "<integer>0</integer><key>w</key><integer>10</integer>"
                                                  "<key>h</key><integer>20</integer></dict></dict></dict></plist>");
    };
    // The first sheet is listed twice; the repetition must do no harm.
    const std::string plists[] = {sheet("bike", {kRed, kBlue}, "bike.png"), sheet("rider", {kGreen}, "rider.png"),
                                  sheet("bike", {kRed, kBlue}, "bike.png")};
    frames().addSheets(plists);
    EXPECT_EQ(&frames().get("bike.png")->texture(), &frames().get("rider.png")->texture());
    // Each overlaps the next, and is stretched so that filtering reaches past the edges of its picture.
    for (float x = 20; x < 200; x += 40) {
        // Three times 10 by 20 is 30 by 60. The first bike covers x 5 to 35, the rider over it 15
        // to 45, and the next bike starts at 45.
        scene.add(Sprite::fromFrame("bike.png"), {x, 50})->setScale(3);
        scene.add(Sprite::fromFrame("rider.png"), {x + 10, 50})->setScale(3);
    }

    expectPixels({{{5, 50}, kRed}, {{14, 79}, kRed}, {{15, 50}, kGreen}, {{44, 21}, kGreen}, {{45, 50}, kRed}});
    // The overlaps force the drawing order, and bike and rider alternate. A single call is
    // possible only because both are in one texture.
    EXPECT_EQ(renderer().drawCalls(), 1);

    // One of them loaded alone first, as when another screen showed it.
    frames().removeSheet(plists[0]);
    frames().removeSheet(plists[1]);
    frames().addSheet(plists[1]);
    // Holding on to the lone texture also keeps its address from being used again, which makes the
    // last comparison meaningful.
    const Ref<Texture> alone(&frames().get("rider.png")->texture());
    frames().addSheets(plists);
    // Loading them together moves the rider out of the texture it had alone and in with the bike.
    EXPECT_EQ(&frames().get("bike.png")->texture(), &frames().get("rider.png")->texture());
    EXPECT_NE(&frames().get("rider.png")->texture(), alone.get());
}

TEST_F(RenderTest, DamagedFilesAreReportedOnceAndShowNothing) {
    Scene& scene = showCanvas();
    const std::string png = *readFile(stripes("good.png", {kRed}));
    // One pixel wider than the decoder allows, in a file that is otherwise well formed.
    const Image tooWide{Image::kMaxSide + 1, 1, std::vector<Color>(Image::kMaxSide + 1)};
    ASSERT_TRUE(tooWide.savePng(folder_.path("wide.png")));
    // Besides the empty and the foreign file there are pictures cut off in the header and in the
    // middle. The JPEG header contains zero bytes and so needs its length spelled out. The last
    // entry is a font description with impossible numbers.
    const std::string damaged[] = {
        "",
        "GIF89a",
        png.substr(0, 20),
        png.substr(0, png.size() / 2),
        folder_.read("wide.png"),
        std::string("\xff\xd8\xff\xc0\x00\x0b\x08\xff\x00\xff\x00\x01\x01\x11\x00", 15),
        "common lineHeight=nan\npage file=\"\nchar id=-1 width=1e99",
    };
    for (const std::string& bytes : damaged) {
        const std::size_t reported = missingAssets().size();
        // The number of reports grows with each round, so each file gets a name of its own.
        const std::string path = folder_.write("bad" + std::to_string(reported), bytes);
        EXPECT_EQ(scene.add(Sprite::fromFile(path))->size(), Size{});
        scene.add(NineSlice::fromFile(path));
        scene.add(make<CharMapLabel>(path, Size{10, 10}, '0', "12"));
        scene.add(make<Particles>(ParticleConfig{.texture = path, .count = 5}));
        // Four nodes asked for the same picture, and one report is all that may come of it.
        EXPECT_EQ(missingAssets().size(), reported + 1);
        // These two read the file as a font and as a sheet, not as a picture. They come after the
        // count and only have to survive it.
        scene.add(make<BitmapLabel>(path, "text"));
        frames().addSheet(path);
    }
    runFrames(2);
    draw();
    EXPECT_EQ(renderer().drawCalls(), 0);
}

TEST_F(RenderTest, AnOutlineDoesNotCoverThePreviousLetter) {
    constexpr Color kInk{32, 24, 58};
    // The letter is 30 wide, with an outline of 10 on either side, but the next one starts 15
    // further on. The second letter's outline thus falls on the first letter's white.
    stripes("font.png", {kInk, kWhite, kInk});
    const std::string font = folder_.write("font.fnt", "common lineHeight=20\npage id=0 file=\"font.png\"\n"
                                                       "char id=73 x=0 y=0 width=30 height=20 xadvance=15\n");
    showCanvas().add(make<BitmapLabel>(font, "II"))->setAnchor(anchor::kBottomLeft);

    // At 18 the white of the first letter lies under the outline of the second and must win. At 27
    // the second letter's white wins over the first one's outline.
    expectPixels({{{5, 10}, kInk}, {{18, 10}, kWhite}, {{22, 10}, kInk}, {{27, 10}, kWhite}, {{40, 10}, kInk}});
}

TEST_F(RenderTest, ALabelWithoutItsOutlineDrawsTheLettersAloneInItsColour) {
    constexpr Color kInk{32, 24, 58};
    stripes("font.png", {kInk, kWhite, kInk});
    const std::string font = folder_.write("font.fnt", "common lineHeight=20\npage id=0 file=\"font.png\"\n"
                                                       "char id=73 x=0 y=0 width=30 height=20 xadvance=15\n");
    auto label = make<BitmapLabel>(font, "II");
    label->setOutlined(false);
    label->setColor(kRed);
    showCanvas().add(label)->setAnchor(anchor::kBottomLeft);

    // Same letters and places as with the outline. Where the ink was there is now the black
    // background, and the white has taken the label's red.
    expectPixels({{{5, 10}, kBlack}, {{18, 10}, kRed}, {{22, 10}, kBlack}, {{27, 10}, kRed}, {{40, 10}, kBlack}});
}

TEST_F(RenderTest, ParticlesStayWhereTheyWereBornUnlessTheyFollow) {
    Scene& scene = showCanvas();
    ParticleConfig config{.texture = stripes("red.png", {kRed}), .count = 1, .life = {10}, .endColor = {{1, 1, 1, 1}}};
    Node* trail = scene.add(make<Particles>(config), {20, 20});
    config.followsEmitter = true;
    Node* halo = scene.add(make<Particles>(config), {20, 80});
    // Lets both particles be born at x 20 before the emitters move away from them.
    runFrames(2);
    trail->setX(100);
    halo->setX(100);

    expectPixels({{{20, 20}, kRed}, {{100, 20}, kBlack}, {{20, 80}, kBlack}, {{100, 80}, kRed}});
}

TEST_F(RenderTest, ParticlesKeepToTheirCountAndFinish) {
    Scene& scene = showScene();
    // Held weakly, since this node removes itself when it has finished and a plain pointer would
    // be left dangling.
    const Weak<Particles> puff = scene.add(make<Particles>(
        ParticleConfig{.count = 3, .duration = 0.1f, .emissionRate = 3, .life = {0.5f}, .removeWhenFinished = true}));
    Particles* fountain = scene.add(make<Particles>(ParticleConfig{.count = 20, .emissionRate = 500}));
    runSeconds(0.3);
    // The rate of 3 a second yields less than one particle in the 0.1 seconds of emission. The
    // first one is therefore born at the start, and its life of 0.5 seconds is not over yet.
    EXPECT_EQ(puff->liveCount(), 1);
    // In 0.3 seconds 150 would have been born; the count holds them at 20.
    EXPECT_EQ(fountain->liveCount(), 20);

    // Stopping ends the births only. The particles already there live out their time, which the
    // following second allows for.
    fountain->stop();
    runSeconds(1);
    EXPECT_FALSE(puff);
    EXPECT_EQ(fountain->liveCount(), 0);
    fountain->restart();
    runFrames(5);
    EXPECT_EQ(fountain->liveCount(), 20);
}

/// A window-sized page at the content scale of the parameter, to draw nodes of the game's own assets on.
/// CLIFFHOP_SHOTS names a folder to keep the picture in.
class Gallery : public RenderTest, public testing::WithParamInterface<int> {
protected:
    Node& openPage(Color background) {
        // Set before the canvas opens, because its restart is what puts the scale into effect.
        config_.contentScale = GetParam();
        const auto scale = static_cast<float>(GetParam());
        // Frame and scale grow together while the design size stays the same, so the nodes have
        // the same positions at both scales.
        Scene& scene = showCanvas({1136 * scale, 640 * scale});
        director().setDesignSize({1136, 640});
        return *scene.add(make<ColorLayer>(background));
    }

    /// Draws the page, which must have found all it asked for.
    Image drawWhole(const std::string& name) {
        // A copy, for the caller compares it with frames drawn later.
        const Image whole = draw();
        EXPECT_EQ(missingAssets(), std::vector<std::string>{});
        if (const char* folder = std::getenv("CLIFFHOP_SHOTS")) {
            EXPECT_TRUE(whole.savePng(folder + ("/" + name + "_" + std::to_string(GetParam())) + "x.png"));
        }
        return whole;
    }
};

/// Every kind of node that draws.
class GalleryTest : public Gallery {
protected:
    static void addPictures(Node& page) {
        // The same picture serves the nine-slice and the sprite in the porthole.
        const auto icon = textures().loadFrame("icon.png");
        page.add(make<NineSlice>(icon), {210, 500})->setSize({400, 260});
        page.add(Sprite::fromFile("role_imgs/motor_1.png"), {640, 500})->setRotation(-10);
        frames().addSheet("UIRoleInfoImgs.plist");
        page.add(Sprite::fromFrame("rider_small_1.png"), {920, 520});
        page.add(ProgressBar::fromFrame("motor_small_2.png"), {1050, 400})->setPercent(60);

        Node* porthole = page.add(make<ClipNode>(disc({}, 50)), {1060, 560});
        porthole->add(make<Sprite>(icon))->setScale(0.6f);
        Shape* shape = page.add(make<Shape>(), {1050, 270});
        shape->addCircle({}, 50, 5, {0, 0, 0, 80}, {4, kWhite});

        auto sparks = ParticleConfig::from(*PropertyList::load("ps_effects/particle_button_showoff.plist"));
        // Speed and picture are replaced, the rest of the effect is as the file has it.
        sparks.speed.value = 100;
        sparks.texture = "icon.png";
        page.add(make<Particles>(sparks), {900, 270});
    }

    static void addTexts(Node& page) {
        const TextFormat centred{{360, 110}, HAlign::Center, VAlign::Center};
        const std::string advice = "Lean back on the way up, and land on both wheels to keep your speed. ";
        // The next label puts the same text three times into a box of the same size, which shows
        // what becomes of text that is too long for it.
        page.add(make<BitmapLabel>("fontText28.fnt", advice, centred), {200, 290});
        page.add(make<BitmapLabel>("fontText28.fnt", advice + advice + advice, centred), {600, 290});
        page.add(make<BitmapLabel>("fontText28_jp.fnt", "ちょっとまって スタート", TextFormat{{180, 0}}), {120, 160});
        page.add(make<BitmapLabel>("motorName01.fnt", "AVATAR Sirocco"), {420, 160})->setColor({255, 220, 60});
        page.add(make<BitmapLabel>("fontTmt14.fnt", "Tiny text, 1234"), {720, 160});
        page.add(make<BitmapLabel>("fontText28.fnt", "Half faded"), {920, 160})->setOpacity(128);
        page.add(make<CharMapLabel>("num_40h01.png", Size{32, 40}, '0', "<12:90"), {150, 60});
        page.add(make<TextField>("fonts/fontArialRd.ttf", 28), {450, 60})->setText("Typed: Zoë");
        TextField* kana = page.add(make<TextField>("fonts/fontArialRd.ttf", 28), {700, 60});
        kana->setFallbackFont("fontText28_jp.fnt");
        kana->setText("さくら 7");
    }
};

TEST_P(GalleryTest, EveryKindOfNodeShows) {
    Node& page = openPage(Color{75, 67, 146});
    addPictures(page);
    addTexts(page);
    // Empties the font cache while the labels are on the page. They must keep what they need and
    // still draw.
    fonts().clear();
    runSeconds(1);

    const Image whole = drawWhole("gallery");
    // No frame runs between the pictures, so particles stand still and only the hidden node can
    // make a difference. A node that is covered or empty changes nothing and is reported.
    for (const auto& node : page.children()) {
        node->setVisible(false);
        EXPECT_FALSE(draw().pixels == whole.pixels) << "nothing shows of " << node->caption() << " at " << node->x();
        node->setVisible(true);
    }
}

/// Draws triangles of its own, as the terrain does: a fan of a repeated picture.
class Fan : public Node {
public:
    explicit Fan(Ref<Texture> texture) : texture_(std::move(texture)) {
        // The sampling is set on the texture itself, not on this node, so others that draw with
        // the same texture object get it too.
        texture_->setSampling(Texture::Filter::Nearest, Texture::Wrap::Repeat);
        constexpr int kBlades = 6;
        constexpr float kRadius = 70;
        for (int blade = 0; blade < kBlades; ++blade) {
            const auto corner = [](float turn) {
                const float angle = turn * 2 * std::numbers::pi_v<float>;
                return Vec2{kRadius * std::cos(angle), kRadius * std::sin(angle)};
            };
            const float start = static_cast<float>(blade) / kBlades;
            // Each blade fills half of its sixth of the circle: the first from 0 to 30 degrees,
            // the second from 60 to 90. The gaps show the page.
            for (const Vec2 point : {Vec2{}, corner(start), corner(start + 0.5f / kBlades)})
                vertices_.push_back({point, {point.x / 64, -point.y / 64}, kWhite});
        }
    }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override {
        renderer.drawTriangles(vertices_, state.transform, texture_.get(), Blend::Normal, state.alpha);
    }

private:
    Ref<Texture> texture_;
    std::vector<Vertex> vertices_;
};

class WidgetGalleryTest : public Gallery {
protected:
    static Ref<Sprite> face(std::string_view frame) { return Sprite::fromFrame(frame); }

    static void addWidgets(Node& page) {
        // The sheets have to be loaded first, since face() looks its pictures up by frame name.
        frames().addSheet("UICommon.plist");
        frames().addSheet("UIInventory.plist");

        // Keep the menu the first child of the page: the test takes the front child's children as
        // further parts to check.
        Menu& menu = *page.add(make<Menu>(), {0, 0});
        // The three items stand for the three looks of an item: at rest, selected, and disabled
        // with a picture of its own.
        menu.add(make<MenuItem>(face("dialog_btn_ok.png"), face("dialog_btn_ok_on.png"), nullptr, nullptr), {150, 560});
        menu.add(make<MenuItem>(face("dialog_btn_yes.png"), face("dialog_btn_yes_on.png"), nullptr, nullptr),
                 {150, 460})
            ->setSelected(true);
        menu.add(make<MenuItem>(face("dialog_btn_no.png"), nullptr, face("dialog_btn_blank.png"), nullptr), {150, 360})
            ->setEnabled(false);

        page.add(make<Button>(face("bp_btn_use.png"), face("bp_btn_use_on.png"), nullptr), {150, 220});
        page.add(make<Slider>(frames().get("selldlg_slider_Track.png"), frames().get("sliderProgress.png"),
                              frames().get("selldlg_slider_Thumb.png"), nullptr),
                 {500, 100})
            ->setPercent(40);

        ListView& list = *page.add(make<ListView>(Size{300, 300}, 10), {350, 220});
        for (const std::string_view text : {"First row", "Second row", "Third row", "Fourth row"}) {
            const auto row = face("dialog_btn_blank2.png");
            row->add(make<BitmapLabel>("fontText28.fnt", text), row->size().center());
            list.addRow(row);
        }

        // A reversed clip, so the icon appears with a round hole of radius 60 in it.
        Node& ring = *page.add(make<ClipNode>(disc({}, 60), true), {800, 470});
        ring.add(Sprite::fromFile("icon.png"))->setScale(0.8f);
        page.add(make<Fan>(textures().load("textures/hills_soil.png")), {1000, 470});
    }
};

TEST_P(WidgetGalleryTest, EveryKindOfWidgetShows) {
    Node& page = openPage(Color{40, 90, 70});
    addWidgets(page);
    runSeconds(1);

    const Image whole = drawWhole("widgets");
    std::vector<Node*> parts;
    for (const auto& node : page.children())
        parts.push_back(node.get());
    // The menu's items are checked one by one. Hiding the whole menu would already change the
    // picture if a single one of them showed.
    for (const auto& item : page.children().front()->children())
        parts.push_back(item.get());
    for (Node* node : parts) {
        node->setVisible(false);
        EXPECT_FALSE(draw().pixels == whole.pixels)
            << "nothing shows of the node at " << node->x() << ", " << node->y();
        node->setVisible(true);
    }
}

// Each gallery runs twice, in a frame of 1136 by 640 and in one of 2272 by 1280.
INSTANTIATE_TEST_SUITE_P(ContentScales, GalleryTest, testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(ContentScales, WidgetGalleryTest, testing::Values(1, 2));

} // namespace
} // namespace engine
