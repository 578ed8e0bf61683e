/*
 * Puts sprites and textured polygons on the track's layer and takes them off again. KvMapAnimat
 * builds on KvMapImage: show() makes the sprite with the first frame, and a tagged action then
 * plays the frames while the object is enabled. None of these objects makes a physics body.
 */
#include "race/track/Scenery.h"

#include "core/base/Format.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "race/track/PRFilledPolygon.h"
#include "race/track/TrackFields.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr int kAnimationTag = 86;
constexpr int kMostFrames = 1000;
constexpr float kShortestFrame = 0.001f;

} // namespace

void KvMapImage::readOwnFields(TrackFields& fields) {
    picture_.read(fields);
    fields.read("rotate", rotate_);
    fields.read("scale", scale_);
}

void KvMapImage::show(Ref<SpriteFrame> frame) {
    sprite_ = addSprite(std::move(frame));
    sprite_->setRotation(rotate_);
    sprite_->setScale(scale_);
}

void KvMapImage::onStop() {
    sprite_->removeFromParent();
    sprite_ = nullptr;
}

void KvMapAnimat::readOwnFields(TrackFields& fields) {
    KvMapImage::readOwnFields(fields);
    // Read after the base has filled picture_: a child named aniprefix replaces the name, and
    // without one imgname serves as the prefix.
    picture_.read(fields, "aniprefix");
    fields.read("startfrm", firstFrame_);
    // Within this range, and with frameCount_ at most kMostFrames, firstFrame_ + index cannot
    // overflow.
    fields.checked(static_cast<float>(firstFrame_));
    fields.read("frmcount", frameCount_);
    fields.read("frmdpf", secondsPerFrame_);
    fields.read("loops", loops_);
}

std::string_view KvMapAnimat::fault() const {
    // A count below 1 is no fault: playAnimate() then leaves the first frame standing.
    return frameCount_ > kMostFrames ? "it has too many frames" : "";
}

void KvMapAnimat::onStart() {
    show(loadFrame(0));
    if (isEnabled())
        playAnimate();
}

void KvMapAnimat::onEnabled(bool enabled) {
    if (enabled)
        playAnimate();
    else
        stopAnimate();
}

Ref<SpriteFrame> KvMapAnimat::loadFrame(int index) const {
    // A prefix of run_ with firstFrame_ 3 gives run_5.png for index 2.
    return TrackPicture{formatText("%s%d.png", picture_.name, firstFrame_ + index), picture_.isFile}.load();
}

void KvMapAnimat::playAnimate() {
    // Stopping first keeps a second call from running two animations on one sprite.
    stopAnimate();
    if (!sprite_ || frameCount_ < 1)
        return;
    std::vector<Ref<SpriteFrame>> pictures;
    pictures.reserve(static_cast<std::size_t>(frameCount_));
    for (int index = 0; index < frameCount_; ++index)
        pictures.push_back(loadFrame(index));
    ActionPtr once = animate(std::move(pictures), std::max(secondsPerFrame_, kShortestFrame));
    sprite_->run(loops_ > 0 ? repeat(std::move(once), loops_) : repeatForever(std::move(once)), kAnimationTag);
}

void KvMapAnimat::stopAnimate() {
    if (sprite_)
        sprite_->stopAction(kAnimationTag);
}

void KvTexObject::readOwnFields(TrackFields& fields) {
    fields.read("imgname", textureFile_);
    fields.read("pts", points_);
}

void KvTexObject::onStart() {
    const Rect box = boundsOf(points_);
    setPosition(box.origin());
    // Two opposite corners are enough for a rectangle: (10, 20) and (110, 70) become (10, 20),
    // (110, 20), (110, 70) and (10, 70).
    if (getMoType() == moTypes::TexturedRect)
        points_ = {box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
    polygon_ = site().layer->add(
        PRFilledPolygon::filledPolygonWithPointsAndTexture(points_, textures().load(textureFile_)), getZOrderInMap());
}

void KvTexObject::onStop() {
    polygon_->removeFromParent();
    polygon_ = nullptr;
}

} // namespace cliffhop
