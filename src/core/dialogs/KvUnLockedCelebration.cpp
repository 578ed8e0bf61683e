/*
 * Spins the unlocked item into view over a full-screen background, then adds glows, a title and
 * falling stars. showUnlockedCelebration() finds the picture and starts the entrance, whose last
 * step calls OnFinished(). The layer stays until its button removes it.
 */
#include "core/dialogs/KvUnLockedCelebration.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/tables/RoleRecords.h"
#include "engine/render/Particles.h"

namespace cliffhop {
namespace {

constexpr std::string_view kStarTexture = "ps_star0.png";

// At 160 a second, the 80 particles are out after half a second; each lives about 1.5 s.
Ref<Particles> starShower() {
    return make<Particles>(ParticleConfig{
        .texture = std::string(kStarTexture),
        .count = 80,
        .emissionRate = 160,
        .life = {1.5f, 0.2f},
        .angle = {180, 180},
        .speed = {60, 5},
        .positionVariance = {220, 20},
        .startSize = {28, 4},
        .endSize = {14, 4},
        .startSpin = {0, 180},
        .endSpin = {0, 250},
        .startColor = {{1, 1, 0.4f, 1}},
        .endColor = {{1, 1, 0.4f, 0.5f}, {0, 0, 0, 0.2f}},
        .blend = Blend::Additive,
    });
}

} // namespace

KvUnLockedCelebration::KvUnLockedCelebration() {
    textures().load(kStarTexture);
    background_ = add(picture("unlocked_bg.png", {.anchor = anchor::kBottomLeft}));
    listen(TouchListener{.swallows = true});
    setVisible(false);
}

void KvUnLockedCelebration::showUnlockedCelebration(Unlocked kind, int id) {
    const Vec2 middle = size().center();
    const Look unseen{.scale = 0, .opacity = 0};
    if (kind == Unlocked::Rider) {
        // A rider is added to the layer itself, a motorbike to the background, so item_ has a
        // different parent in each case.
        if (const KvRiderModel* rider = app().getTagRiderModelByID(id))
            item_ = add(picture(rider->fullPicture + ".png", unseen), middle - Vec2{0, 30}, 100);
    } else if (const KvMotorModel* motorbike = app().getTagMotorModelByID(id)) {
        item_ = background_->add(picture(motorbike->picture, unseen), middle - Vec2{20, 60}, 1);
    }
    // Still null when the id is unknown; the entrance and OnFinished() rely on item_ being set.
    if (!item_) {
        removeFromParent();
        return;
    }

    setVisible(true);
    // Removal comes last, since it may destroy the layer.
    const auto done = [this] {
        playButtonSound();
        setVisible(false);
        removeFromParent();
    };
    add(make<Menu>(), 99)->add(button("rs_btn_done", done), {middle.x, 60});

    // The item has settled after 0.5 + 0.3 = 0.8 s, so the rest of the show, at 1 s, finds it at
    // full size.
    item_->run(spawn(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.3f, 1)), rotateBy(0.4f, 360), fadeIn(0.5f),
                     sequence(delay(1), call([this, kind] { OnFinished(kind); }))));
    sound().playGameSound("se_unlock");
}

void KvUnLockedCelebration::OnFinished(Unlocked kind) {
    if (kind == Unlocked::Rider) {
        addGlows(item_->position() + Vec2{10, 0});
        const Node* title = background_->add(sprite("rs_rider_title.png"), {width() / 2, height() - 130}, 1);
        background_->add(starShower(), title->position() + Vec2{20, 15});
    } else {
        addGlows(item_->position());
        // This title is a child of the motorbike, so it is placed within the item's own box; the
        // rider's title is placed in the window.
        const Node* title = item_->add(sprite("rs_car_title.png"), {item_->width() / 2 - 25, item_->height() + 55}, 1);
        item_->add(starShower(), title->position() + Vec2{0, 15});
    }
}

void KvUnLockedCelebration::addGlows(Vec2 place) {
    background_->add(picture("rs_celebration_bg.png"), place)->run(repeatForever(rotateBy(1.5f, -40)));
    background_->add(picture("rs_celebration_b2.png"), place)->run(repeatForever(rotateBy(2, 90)));
}

} // namespace cliffhop
