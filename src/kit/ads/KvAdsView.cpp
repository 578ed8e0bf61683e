/*
 * Keeps a banner picture in step with the link and file it was last given. refreshAdView merely
 * notes what is wanted, and onUpdateAdView later loads the picture and places it. The position
 * depends on the picture's size, so it is worked out again after a load as well as after a change
 * of mode.
 */
#include "kit/ads/KvAdsView.h"

#include "engine/render/Sprite.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Links.h"

namespace cliffhop {

KvAdsView::KvAdsView() {
    touches_ = listen(TouchListener{
        .began =
            [this](const Touch&) {
                openLink(link_);
                return true;
            },
        .covers = [this](Vec2 point) { return picture_ && picture_->containsWorldPoint(point); },
    });
    setAdVisible(false);
}

void KvAdsView::refreshAdView(std::string link, std::string file) {
    // Compared before file_ is overwritten. The old flag is kept, so asking twice for a picture
    // that is still waiting does not cancel its loading.
    needRefresh_ = needRefresh_ || file != file_;
    file_ = std::move(file);
    link_ = std::move(link);
}

void KvAdsView::onUpdateAdView() {
    if (!needRefresh_)
        return;
    removeAllChildren();
    const Ref<Sprite> picture = loadCachedPicture(file_);
    // The old sprite went with the children, so picture_ must be replaced even on failure; the
    // flag then stays set for another try.
    picture_ = picture ? add(picture) : nullptr;
    needRefresh_ = !picture;
    updateAdPos();
}

void KvAdsView::setAdVisible(bool visible) {
    setVisible(visible);
    // A hidden banner must not open its link.
    touches_->enabled = visible;
}

void KvAdsView::setAdPosMode(KV_ADS_BANNER_POS mode) {
    mode_ = mode;
    updateAdPos();
}

Size KvAdsView::getBannerAdSize() const {
    return picture_ ? picture_->size() : Size{};
}

void KvAdsView::updateAdPos() {
    if (!picture_)
        return;
    const Size window = windowSize();
    // Half the picture's size keeps it inside the edges: 320 by 50 in a window of 800 by 480 gives
    // left 160, right 640, bottom 25 and top 455.
    const float left = picture_->width() / 2;
    const float bottom = picture_->height() / 2;
    const float middle = window.width / 2;
    const float right = window.width - left;
    const float top = window.height - bottom;

    switch (mode_) {
    case KV_ADS_BANNER_POS::Free: return;
    case KV_ADS_BANNER_POS::TopCenter: return setPosition({middle, top});
    case KV_ADS_BANNER_POS::BottomCenter: return setPosition({middle, bottom});
    case KV_ADS_BANNER_POS::TopLeft: return setPosition({left, top});
    case KV_ADS_BANNER_POS::TopRight: return setPosition({right, top});
    case KV_ADS_BANNER_POS::BottomLeft: return setPosition({left, bottom});
    case KV_ADS_BANNER_POS::BottomRight: return setPosition({right, bottom});
    }
}

} // namespace cliffhop
