/*
 * Shows a loading screen while old resources are dropped and the next scene is built, then
 * switches to that scene. The constructor clears the caches, builds the picture and starts two
 * things that run side by side: timers that load and end in prepareScene(), and a frame timer that
 * moves the rider. They meet in moveRider(), which hands over through giveWay() once ready_ is set
 * and the rider is past the edge.
 */
#include "core/scenes/KvLoadingScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"

#include <array>

namespace cliffhop {
namespace {

constexpr std::string_view kSheet = "UILoadingScene.plist";
constexpr std::string_view kLoadTimer = "load";
/// What every race plays: the engine's sounds, the start and the end, and the commonest events of the track.
constexpr std::string_view kRaceEffects[] = {"se_eg_acc1",      "se_eg_acc2",     "se_eg_deacc", "se_eg_move",
                                             "se_eg_move1",     "se_eg_slow",     "se_eg_stop",  "se_eg_stop1",
                                             "se_go",           "se_speed",       "se_explode",  "se_reset",
                                             "se_race_vectory", "se_race_failed", "se_ring",     "se_get_coins"};
constexpr float kTileSpeed = 100;
constexpr Size kTileCell{300, 100};

/// Pixels a frame.
float riderSpeed(Destination method) {
    // The sign also sets the direction: buildRider() and moveRider() take a negative speed as
    // riding left.
    switch (method) {
    case Destination::Race: return 10;
    case Destination::MainMenu: return -15;
    default: return 20;
    }
}

const ScreenFactory& factoryOf(Destination method) {
    const Screens& screens = app().screens();
    switch (method) {
    case Destination::Race: return screens.race;
    case Destination::Garage: return screens.garage;
    case Destination::Tournament: return screens.tournamentLobby;
    // Leaves the switch to share the last return, so a value outside the enum leads to the main
    // menu too.
    case Destination::MainMenu: break;
    }
    return screens.mainMenu;
}

/// Drifts left to `endX`, jumps back by `wrapWidth` and goes on.
void scrollTile(Node& tile, float endX, float wrapWidth) {
    // The time follows from the distance, which keeps the speed constant: from x 500 to -300 takes
    // 800 / 100 = 8 seconds. The callback starts the next lap, now over the full wrap width.
    tile.run(sequence(moveTo(std::abs(tile.x() - endX) / kTileSpeed, {endX, tile.y()}), call([&tile, endX, wrapWidth] {
                          tile.setX(endX + wrapWidth);
                          scrollTile(tile, endX, wrapWidth);
                      })));
}

float randomBetween(int low, int high) {
    return static_cast<float>(GameApp::getRandomInt(low, high));
}

} // namespace

void KvLoadingScene::switchScene(Destination method) {
    director().replaceScene(createScene(method));
}

KvLoadingScene::KvLoadingScene(Destination method) : method_(method) {
    sound().stopSoundBackground();
    app().clearMapResFile();
    app().clearRoleResFile();
    frames().clear();
    textures().clear();
    fonts().clear();
    // Has to follow the clearing above, which would drop this sheet as well.
    frames().addSheet(kSheet);

    add(make<ColorLayer>(Color{247, 158, 0}));
    buildTiles();
    buildCaption();
    buildRider();

    // moveRider() uses rider_, so buildRider() must have run before this timer first fires.
    every("move", 1.0f / 60, [this](float) { moveRider(); });
    // A race loads in three steps a second apart, so prepareScene() runs after about 3 seconds;
    // elsewhere it runs after 0.8.
    if (method == Destination::Race)
        after(kLoadTimer, 1, [this] { loadRaceSheets(); });
    else
        after(kLoadTimer, 0.8f, [this] { prepareScene(); });

    buildTip();
    app().setAdPos(BannerPosition::Top);
    app().setAdView(true, this);
}

void KvLoadingScene::buildTiles() {
    Node& tiles = *add(make<Node>(), 1);
    // The extra columns give tiles room to wrap out of sight. A width of 960 gives 960 / 300 + 3,
    // cut to 6 columns, and a wrap width of 1800.
    const int columns = static_cast<int>(width() / kTileCell.width + 3);
    const int rows = static_cast<int>(height() / kTileCell.height + 1);
    const float wrapWidth = static_cast<float>(columns) * kTileCell.width;

    for (int row = 0; row < rows; ++row) {
        // Shifts every other row by half a cell, like bricks.
        const float offset = row % 2 == 0 ? 150 : 0;
        for (int column = 0; column < columns; ++column) {
            const Vec2 base{static_cast<float>(column) * kTileCell.width - offset,
                            static_cast<float>(row) * kTileCell.height};
            const auto addTile = [&](std::string_view frame, Vec2 place, float rotation) {
                Node& tile = *tiles.add(sprite(frame, {.rotation = rotation}), base + place);
                // All tiles of a row share the same end and wrap width, so their spacing survives
                // the jump. With a width of 960, a tile in a shifted row jumps from -450 to 1350,
                // both off the screen.
                scrollTile(tile, -kTileCell.width - offset, wrapWidth);
            };
            addTile("load_bgicon_1.png", {40, randomBetween(40, 60)}, 0);
            addTile("load_bgicon_3.png", {100, 40}, randomBetween(-30, 30));
            addTile("load_bgicon_2.png", {180, 65}, 0);
            addTile("load_bgicon_4.png", {260, 40}, randomBetween(-30, 30));
        }
    }
}

void KvLoadingScene::buildCaption() {
    const float middle = width() / 2;
    add(sprite("load_bar_bg.png"), {middle, 260}, 2);
    add(localSprite("load_txt_loading"), {middle - 30, 210}, 3);

    std::array<Node*, 3> dots{};
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i] = add(sprite("load_txt_dot.png"), {middle + 42 + 25 * static_cast<float>(i), 210}, 3);
    // Shows 0, 1, 2 and 3 dots in turn, then starts over; the lambda keeps the count between
    // calls. A round takes four steps of 0.3 seconds.
    auto showDots = [dots, count = std::size_t{0}]() mutable {
        for (std::size_t i = 0; i < dots.size(); ++i)
            dots[i]->setVisible(i < count);
        count = (count + 1) % (dots.size() + 1);
    };
    run(repeatForever(sequence(delay(0.3f), call(showDots))));
}

void KvLoadingScene::buildRider() {
    const bool leftward = riderSpeed(method_) < 0;
    // Starts at the edge opposite to where the rider leaves, so it crosses the whole screen.
    rider_ = add(sprite("load_animat_0.png"), {leftward ? width() : 0, 313}, 3);
    rider_->setFlippedX(leftward);
    rider_->run(repeatForever(animate(numberedFrames("load_animat_%d.png", 0, 6), 0.2f)));
}

void KvLoadingScene::buildTip() {
    Node& box = *add(sprite("load_tip_box.png"), {width() / 2, 100}, 9);
    const std::string tip = StringTable::getInstance().getRandomString();
    auto text = labelIn(tr("font_black28_1"), tip, {.color = {116, 70, 0}});
    text->setBox({800, 120}, HAlign::Center, VAlign::Center);
    // Dark on the pale box, where the font's outline would clog the letters.
    text->setOutlined(false);
    box.add(text, box.size().center() + Vec2{0, 10});
}

void KvLoadingScene::loadRaceSheets() {
    frames().addSheet("UIPlayScene.plist");
    frames().addSheet("UICommon.plist");
    frames().addSheet(languageSheet("UILanguagePlay"));
    // Each step sets the timer for the next only when its own work is done, so the steps cannot
    // overlap.
    after(kLoadTimer, 1, [this] { loadRaceMusic(); });
}

void KvLoadingScene::loadRaceMusic() {
    sound().preloadBgMusic("bg_play_01");
    // Decoded now rather than in the frame of the race that first plays them.
    for (const std::string_view effect : kRaceEffects)
        sound().preloadSoundEffect(effect);
    after(kLoadTimer, 1, [this] {
        for (const char* file :
             {"ps_elmt_ball.png", "ps_elmt_grass.png", "ps_elmt_smoke.png", "ps_elmt_snow.png", "ps_star0.png"})
            textures().load(file);
        prepareScene();
    });
}

void KvLoadingScene::prepareScene() {
    // The factory may be unset; next_ then stays empty, and giveWay() stops the screen without
    // switching.
    if (const ScreenFactory& factory = factoryOf(method_))
        next_ = factory();
    // Set last, so moveRider() cannot hand over before the next scene exists.
    ready_ = true;
}

void KvLoadingScene::moveRider() {
    const float speed = riderSpeed(method_);
    // Until ready_ is set the rider simply rides on past the edge. In a race on a 960 wide screen
    // it is out after 97 steps of 10, about 1.6 seconds, and then waits unseen for the loading.
    const bool out = speed < 0 ? rider_->x() < 0 : rider_->x() > width();
    if (ready_ && out)
        giveWay();
    else
        rider_->setX(rider_->x() + speed);
}

void KvLoadingScene::giveWay() {
    // Timers and actions stop first, so that moveRider() does not call this again and the rider's
    // animation no longer runs when its sheet is removed.
    stopAllActions();
    stopAllTimers();
    rider_->stopAllActions();
    frames().removeSheet(kSheet);
    if (next_) {
        director().replaceScene(std::move(next_));
        // Kept last, as the scene may not outlive its removal.
        removeFromParent();
    }
}

} // namespace cliffhop
