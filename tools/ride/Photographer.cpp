/*
 * Decides after each frame of a ride whether a picture is due, and saves it if so. afterFrame()
 * counts frames, isDue() weighs the crash, the interval and the lists of times and places, and
 * shoot() draws the scene once more with a backdrop that it adds for that one drawing. All timing
 * rests on the frame count, so afterFrame() has to be called once for each frame.
 */
#include "ride/Photographer.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/track/KvGameMap.h"

#include <fmt/core.h>

#include <algorithm>

namespace cliffhop {
namespace {

constexpr std::array kFramesAfterCrash{1, 12, 50};

int framesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

/// The far background where the race scene would have scrolled it.
Ref<Node> backdropOf(const KvPlayLayer& layer) {
    const int type = layer.track().getBgType();
    // Types 1 and 2 have worlds 2 and 3; any other type falls back to world 1.
    const int world = type == 1 || type == 2 ? type + 1 : 1;
    frames().addSheet(fmt::format("MapBg0{}.plist", world));

    // The backdrop moves at a fifth of the layer's speed. With the layer at x -1000, scale 1 and a
    // window 960 wide, this gives (1000 - 480) * 0.2 + 300 = 404.
    const float scrolled = (-layer.x() / layer.scale().x - windowSize().width / 2) * 0.2f + 300;
    const auto backdrop = make<Node>();
    for (const float copy : {0.0f, 1.0f}) {
        Sprite* picture = backdrop->add(Sprite::fromFrame(fmt::format("map{}_bgft_0.png", world)));
        picture->setAnchor(anchor::kBottomLeft);
        // The second copy overlaps the first by a pixel, so that no gap shows. A picture 1000
        // wide, scrolled by 1404, puts them at -404 and 595. The lower bound of 1 keeps fmod()
        // from dividing by zero when the picture has no width.
        picture->setX(copy * (picture->width() - 1) - std::fmod(scrolled, std::max(picture->width(), 1.0f)));
    }
    return backdrop;
}

} // namespace

Photographer::Photographer(ShotList shots, std::string name) : shots_(std::move(shots)), name_(std::move(name)) {}

void Photographer::afterFrame(const BareRace& race) {
    ++frame_;
    const float x = race.layer().bike()->position(BikePart::Chassis).x;
    if (!shots_.folder.empty() && isDue(race.layer(), x))
        shoot(race, x);
}

bool Photographer::isDue(const KvPlayLayer& layer, float x) {
    // The counter moves only while the bike is crashed, because && skips it otherwise.
    const bool crash = layer.isCrashed() && std::ranges::count(kFramesAfterCrash, ++framesSinceCrash_) > 0;
    // An interval shorter than half a frame rounds to 0, which the maximum turns into a picture
    // each frame instead of a division by zero.
    const bool periodic = shots_.interval > 0 && frame_ % std::max(framesOf(shots_.interval), 1) == 0;
    // Taking a due entry out makes it count once. Several that fall due on the same frame share
    // one picture. Both lists are pruned before the return, so that a crash picture does not leave
    // a due entry for the next frame.
    const auto times = std::erase_if(shots_.times, [&](float time) { return framesOf(time) <= frame_; });
    const auto places = std::erase_if(shots_.places, [&](float place) { return place <= x; });
    return crash || periodic || times + places > 0;
}

void Photographer::shoot(const BareRace& race, float x) const {
    Node* backdrop = race.scene().add(backdropOf(race.layer()), 1);
    Engine::current().draw();
    backdrop->removeFromParent();

    const float time = static_cast<float>(frame_) / kFramesPerSecond;
    // The time is padded with zeros, 3.5 s becoming "003.50", so that the files of a ride sort by
    // time.
    const std::string path = fmt::format("{}/{}_t{:06.2f}_x{:.0f}.png", shots_.folder, name_, time, x);
    fmt::print("  {} {}\n", renderer().readFrame().savePng(path) ? "saved" : "COULD NOT SAVE", path);
}

} // namespace cliffhop
