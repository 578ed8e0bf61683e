/*
 * Keeps one world's pictures loaded and moves them with the race. resetBgLayers has to come first:
 * until it sets kind_, scrollTo does nothing and no decoration appears. After that, scrollTo
 * places two copies of the far picture from the camera alone, while rush counts down to the next
 * decoration in the separate foreground node.
 */
#include "race/scene/RaceBackdrop.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"

namespace cliffhop {
namespace {

/// The far picture's share of the camera's speed.
constexpr float kParallax = 0.2f;

struct World {
    std::string_view sheet;
    std::string_view farPicture;
    std::string_view decorations; ///< The format of three frames, or empty.
};

World worldOf(int kind) {
    switch (kind) {
    case 1: return {"MapBg02.plist", "map2_bgft_0.png", "map2_fg_%d.png"};
    case 2: return {"MapBg03.plist", "map3_bgft_0.png", ""};
    // Any kind other than 1 and 2 gets the first world.
    default: return {"MapBg01.plist", "map1_bgft_0.png", "map1_fg_%d.png"};
    }
}

float randomBetween(int low, int high) {
    return static_cast<float>(GameApp::getRandomInt(low, high));
}

} // namespace

void RaceBackdrop::resetBgLayers(int kind) {
    if (kind_ == kind)
        return;
    // Must run before kind_ is overwritten, since the old kind names the sheet to remove.
    if (kind_)
        frames().removeSheet(worldOf(*kind_).sheet);
    kind_ = kind;
    removeAllChildren();
    foreground_.removeAllChildren();

    const World world = worldOf(kind);
    frames().addSheet(world.sheet);
    // The old pointers went stale with removeAllChildren, so both are replaced here.
    for (Sprite*& copy : copies_)
        copy = add(sprite(world.farPicture, {.anchor = anchor::kBottomLeft}));
}

void RaceBackdrop::scrollTo(float cameraX) {
    const float period = kind_ ? copies_[0]->width() : 0;
    if (period <= 0)
        return;
    const float offset = -(cameraX - width() / 2) * kParallax - 300;
    // The cast drops the fraction towards zero, so a negative offset leaves a rest between -period
    // and 0. With a period of 1000, an offset of -1100 gives lap -1 and rest -100: copy 1 stands
    // at -100 and copy 0 at 899.
    const int laps = static_cast<int>(offset / period);
    const float rest = offset - static_cast<float>(laps) * period;

    // They leapfrog, and overlap by a pixel so that no seam shows.
    const bool even = laps % 2 == 0;
    copies_[even ? 0 : 1]->setX(rest);
    copies_[even ? 1 : 0]->setX(rest + period - 1);
}

void RaceBackdrop::rush(float dt) {
    untilDecoration_ -= dt;
    if (untilDecoration_ > 0)
        return;
    addMapFgParts();
    // Three to six seconds. The counter starts at 0, so the first call to rush sends a decoration
    // at once.
    untilDecoration_ = randomBetween(300, 600) / 100;
}

// Clears the previous decoration first, so at most one is in flight.
void RaceBackdrop::addMapFgParts() {
    foreground_.removeAllChildren();
    const std::string_view format = kind_ ? worldOf(*kind_).decorations : "";
    if (format.empty())
        return;
    const auto decoration = sprite(formatText(format, GameApp::getRandomInt(0, 2)), {.anchor = anchor::kBottomLeft});
    const float y = -randomBetween(0, 50);
    foreground_.add(decoration, {width() + 10, y}, 9);
    // Crosses the screen in 0.3 to 0.5 seconds and removes itself beyond the left edge.
    decoration->run(sequence(moveTo(randomBetween(30, 50) / 100, {-200, y}), removeSelf()));
}

} // namespace cliffhop
