/*
 * Maps a finger's place along the track to a whole number from 0 to 100 and shows it with a filled
 * bar and a thumb. Touches go through dragTo(), which rounds the place, lets setPercent() move the
 * bar and thumb, and reports the value only if it changed.
 */
#include "engine/widgets/Slider.h"

#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Slider::Slider(Ref<SpriteFrame> track, Ref<SpriteFrame> bar, Ref<SpriteFrame> thumb, std::function<void(int)> changed)
    : changed_(std::move(changed)) {
    const auto trackSprite = make<Sprite>(std::move(track));
    setAnchor(anchor::kCenter);
    setSize(trackSprite->size());
    add(trackSprite, size().center());
    bar_ = add(make<ProgressBar>(std::move(bar)), size().center());
    thumb_ = add(make<Sprite>(std::move(thumb)), {0, height() / 2});

    listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                dragTo(touch.position);
                return true;
            },
        .moved = [this](const Touch& touch) { dragTo(touch.position); },
        // Wherever the thumb can be.
        .covers =
            [this](Vec2 world) {
                // Takes in the thumb at both ends of the track. With a track of 200 × 10 and a
                // thumb of 30 × 40, the area starts at (-15, -15) and measures 230 × 40.
                const float reach = std::max(height(), thumb_->height());
                return Rect{-thumb_->width() / 2, (height() - reach) / 2, width() + thumb_->width(), reach}.contains(
                    toLocal(world));
            },
        .swallows = true,
    });
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    bar_->setPercent(static_cast<float>(percent_));
    thumb_->setX(width() * static_cast<float>(percent_) / 100);
}

void Slider::dragTo(Vec2 world) {
    const float share = toLocal(world).x / width();
    // A track of zero width gives infinity or NaN, and NaN would pass through the clamp to lround,
    // which has no defined value for it.
    if (!std::isfinite(share))
        return;
    const int before = percent_;
    // On a track 200 wide, x = 75 is a share of 0.375, or 37.5, which rounds to 38. Places beyond
    // the ends count as 0 or 100.
    setPercent(static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)));
    if (percent_ != before && changed_)
        changed_(percent_);
}

} // namespace engine
