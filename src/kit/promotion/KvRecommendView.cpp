/*
 * Keeps the link and icon name it is given, and builds the icon sprite later, in update(), when
 * needRefresh_ says there is work. Touches count only within the loaded icon, so the panel does
 * not respond before a picture is there.
 */
#include "kit/promotion/KvRecommendView.h"

#include "engine/render/Sprite.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Links.h"

namespace cliffhop {

KvRecommendView::KvRecommendView() {
    touches_ = listen(TouchListener{
        .began =
            [this](const Touch&) {
                openLink(storeLink_);
                return true;
            },
        .covers = [this](Vec2 point) { return icon_ && icon_->containsWorldPoint(point); },
    });
}

void KvRecommendView::refreshRecommendLayer(std::string storeLink, std::string iconFile) {
    // The comparison must come before the move overwrites iconFile_. A refresh that is still
    // pending stays pending even when the same file is named again.
    needRefresh_ = needRefresh_ || iconFile != iconFile_;
    iconFile_ = std::move(iconFile);
    storeLink_ = std::move(storeLink);
}

void KvRecommendView::update() {
    if (!needRefresh_)
        return;
    removeAllChildren();
    // The child is gone by now, so the raw pointer is cleared for the touch test and the size,
    // which both read it.
    icon_ = nullptr;
    if (const Ref<Sprite> icon = loadCachedPicture(iconFile_)) {
        icon_ = add(icon, {0, windowSize().height});
        icon_->setAnchor({0, 1});
        icon_->setScale(viewScale_);
        needRefresh_ = false;
    }
}

void KvRecommendView::setRecommendLayerVisible(bool visible) {
    setVisible(visible);
    touches_->enabled = visible;
}

void KvRecommendView::setViewScale(float scale) {
    viewScale_ = scale;
    if (icon_)
        icon_->setScale(scale);
}

Size KvRecommendView::getRecomLayerSize() const {
    return icon_ ? icon_->size() : Size{};
}

} // namespace cliffhop
