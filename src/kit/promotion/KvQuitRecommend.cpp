/*
 * Builds a shaded panel with buttons and fills it when shown. The constructor lays everything out,
 * hidden, and takes the keys from the caller; showing picks the picture, starts listening for
 * touches and pops the panel up; closing shrinks it, gives the keys back and removes the node.
 * Whether an app is on offer is held in the store link alone, which the Try button and a touch on
 * the picture both go through.
 */
#include "kit/promotion/KvQuitRecommend.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/base/Links.h"

namespace cliffhop {
namespace {

constexpr Color kShade{0, 0, 0, 127};
constexpr Size kPictureSize{346, 200};
// A shorter link counts as none: "abc" offers no app, even if its picture is there.
constexpr std::size_t kShortestStoreLink = 4;
constexpr int kIdleButtonOpacity = 100;

Ref<Sprite> wordedPicture(std::string_view name) {
    return Sprite::fromFile(KvBaseManagement::getResNameML(name));
}

/// It dips, and acts once it is up again.
Ref<MenuItem> dippingButton(std::string_view picture, std::function<void()> action) {
    return make<MenuItem>(wordedPicture(picture), nullptr, nullptr, [action = std::move(action)](MenuItem& button) {
        // The action comes last in the sequence, 0.3 seconds after the press.
        button.run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1), call(action)));
    });
}

// The factor that brings `length` to `wanted`: 173 to 346 gives 2. A picture without extent keeps
// its scale instead of dividing by zero.
float stretch(float length, float wanted) {
    return length > 0 ? wanted / length : 1;
}

} // namespace

KvQuitRecommend::KvQuitRecommend(KeyListener* callerKeys) : callerKeys_(callerKeys) {
    initQuitLayer();
    setVisible(false);
    if (callerKeys_)
        callerKeys_->enabled = false;
    listen(KeyListener{[this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
}

void KvQuitRecommend::initQuitLayer() {
    add(make<ColorLayer>(kShade));
    panel_ = add(Sprite::fromFile("KvBase/KvQuitBG.png"), windowSize().center(), 9);

    const float middle = panel_->width() / 2;
    const float top = panel_->height();
    // An empty node marks the picture's place, so that showPicture can swap the picture without
    // touching the frame, which lies above it at depth 9.
    holder_ = panel_->add(make<Node>(), {middle, top / 2 - 27}, 1);
    panel_->add(Sprite::fromFile("KvBase/KvQuitIconFrame.png"), holder_->position(), 9);
    panel_->add(wordedPicture("KvBase/KvQuitTxtTitle"), {middle, top - 20});
    panel_->add(wordedPicture("KvBase/KvQuitTxtThanks"), {middle, top - 90});
    panel_->add(wordedPicture("KvBase/KvQuitTxtRecom"), {middle, top - 145});
    buildButtons();
}

// Needs panel_, so it runs at the end of the layout. Try is kept in a member because showPicture
// dims it later.
void KvQuitRecommend::buildButtons() {
    const float middle = panel_->width() / 2;
    Menu& menu = *panel_->add(make<Menu>(), 100);
    tryButton_ = menu.add(dippingButton("KvBase/KvTryBtn", [this] { tryApp(); }), {middle - 152, 44});
    menu.add(dippingButton("KvBase/KvExitBtn", [] { director().end(); }), {middle, 44});
    menu.add(dippingButton("KvBase/KvCancelBtn", [this] { closeSceneLayer(); }), {middle + 152, 44});
}

void KvQuitRecommend::showSceneLayer(const std::string& pictureFile, const std::string& storeLink, float scale) {
    // Must come before the touch listener and the animation, since the touch handler reads
    // picture_.
    showPicture(pictureFile, storeLink);
    listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                if (picture_->containsWorldPoint(touch.position))
                    tryApp();
                // Touches beside the picture are claimed as well, so that they don't reach what
                // lies beneath the dialog.
                return true;
            },
        .swallows = true,
    });
    setVisible(true);
    panel_->setScale(0);
    // Overshoots by a tenth before settling: a scale of 0.8 goes from 0 to 0.88 and back to 0.8.
    panel_->run(sequence(scaleTo(0.15f, 1.1f * scale), scaleTo(0.05f, scale)));
}

void KvQuitRecommend::showPicture(const std::string& pictureFile, const std::string& storeLink) {
    // Null if either the link is too short or the picture can't be loaded; link, button and
    // picture below all follow this one choice.
    const Ref<Sprite> app = storeLink.size() >= kShortestStoreLink ? loadCachedPicture(pictureFile) : nullptr;
    storeLink_ = app ? storeLink : "";
    tryButton_->setOpacity(app ? 255 : kIdleButtonOpacity);

    holder_->removeAllChildren();
    picture_ = holder_->add(app ? app : Sprite::fromFile("KvBase/KvQuitDefLogo.png"));
    // Width and height are fitted separately, so the picture fills 346 by 200 whatever its
    // proportions: one of 692 by 100 is scaled by 0.5 and 2.
    picture_->setScale(stretch(picture_->width(), kPictureSize.width),
                       stretch(picture_->height(), kPictureSize.height));
}

// The dimmed button can still be pressed; without an app, the press ends here.
void KvQuitRecommend::tryApp() const {
    if (!storeLink_.empty())
        openLink(storeLink_);
}

void KvQuitRecommend::closeSceneLayer() {
    // Cancel and the back key both lead here, and a second call during the shrinking must not
    // start the ending again.
    if (std::exchange(closing_, true))
        return;
    panel_->run(sequence(scaleTo(0.2f, 0), call([this] {
                             if (callerKeys_)
                                 callerKeys_->enabled = true;
                             // Comes last, as the parent may hold the last reference to the dialog
                             // and its members may be gone afterwards.
                             removeFromParent();
                         })));
}

} // namespace cliffhop
