/*
 * Shows one picture over a shaded window and takes the view off its parent when done. showFullAd
 * loads the picture first, and only then builds the children, turns the listeners on and starts
 * the timer. Touch, close button, back key and timer all meet in closeFullAd, which shrinks the
 * picture before onFullAdDismissed removes the view. A refused picture goes straight to that last
 * step.
 */
#include "kit/ads/KvAdsFullScreenView.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Menu.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Links.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kSecondsShown = 5;
constexpr float kNarrowestShape = 0.4f;
constexpr Color kShade{0, 0, 0, 166};
constexpr int kPictureDepth = 1;
constexpr int kMenuDepth = 10001;

// Compares the shorter side with the longer, so lying and standing strips are treated alike: 300
// by 1000 gives 0.3 and is refused, 500 by 1000 gives 0.5 and passes.
bool isTooNarrow(Size size) {
    return std::min(size.width, size.height) / std::max(size.width, size.height) < kNarrowestShape;
}

} // namespace

KvAdsFullScreenView::KvAdsFullScreenView() {
    touches_ = listen(TouchListener{
        .began =
            [this](const Touch&) {
                openLink(link_);
                closeFullAd();
                return true;
            },
        .covers = [this](Vec2 point) { return picture_->containsWorldPoint(point); },
        .swallows = true,
    });
    keys_ = listen(KeyListener{[this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
    // Off until showFullAd has set picture_, which the covers test dereferences.
    setListening(false);
}

void KvAdsFullScreenView::showFullAd(std::string link, std::string file) {
    link_ = std::move(link);
    // The same picture again changes just the link; its timer runs on.
    if (picture_ && file == file_)
        return;
    const Ref<Sprite> picture = loadCachedPicture(file);
    if (!picture || isTooNarrow(picture->size()))
        return onFullAdDismissed();

    file_ = std::move(file);
    removeAllChildren();
    add(make<ColorLayer>(kShade));
    popIn(picture);
    addCloseButton();
    setListening(true);
    run(sequence(delay(kSecondsShown), call([this] { closeFullAd(); })));
}

void KvAdsFullScreenView::popIn(const Ref<Sprite>& picture) {
    const Size window = windowSize();
    // The smaller ratio keeps the whole picture in view: 400 by 300 in a window of 800 by 480
    // gives min(2, 1.6) = 1.6, and the pop overshoots to 1.7 before settling.
    const float fit = std::min(window.width / picture->width(), window.height / picture->height());
    picture_ = add(picture, window.center(), kPictureDepth);
    picture_->setScale(0);
    picture_->run(sequence(scaleTo(0.1f, fit + 0.1f), scaleTo(0.05f, fit)));
}

void KvAdsFullScreenView::addCloseButton() {
    const auto button =
        make<MenuItem>(Sprite::fromFile("KvBase/KvAdsCloseBtn.png"), Sprite::fromFile("KvBase/KvAdsCloseBtn_on.png"),
                       nullptr, [this](MenuItem&) { btnClosePressed(); });
    const Size window = windowSize();
    const Vec2 corner{window.width, window.height};
    closeButton_ = add(make<Menu>(), kMenuDepth)->add(button, corner - button->size().center());
}

void KvAdsFullScreenView::setListening(bool listening) {
    touches_->enabled = listening;
    keys_->enabled = listening;
}

Size KvAdsFullScreenView::getFullAdSize() const {
    return picture_ ? picture_->size() : Size{};
}

void KvAdsFullScreenView::btnClosePressed() {
    if (closeButton_)
        closeButton_->setVisible(false);
    closeFullAd();
}

void KvAdsFullScreenView::closeFullAd() {
    if (!picture_)
        return onFullAdDismissed();
    // Ends the view's own timer, so that it cannot close again while the picture shrinks.
    stopAllActions();
    picture_->run(sequence(scaleTo(0.1f, 0), call([this] { onFullAdDismissed(); })));
}

void KvAdsFullScreenView::onFullAdDismissed() {
    setListening(false);
    removeFromParent();
}

} // namespace cliffhop
