/*
 * Reads the fields shared by track objects and holds them to one life cycle: the started flag lets
 * onStart() and onStop() run only in turn, so onStop() can rely on what onStart() made.
 */
#include "race/track/KvMapObject.h"

#include "engine/render/Sprite.h"
#include "race/track/TrackFields.h"

namespace cliffhop {

void TrackPicture::read(TrackFields& fields, const char* nameField) {
    fields.read(nameField, name);
    fields.read("imgsrc", isFile);
}

Ref<SpriteFrame> TrackPicture::load() const {
    if (name.empty())
        return nullptr;
    return isFile ? textures().loadFrame(name) : frames().get(name);
}

void KvMapObject::read(TrackFields& fields) {
    fields.read("id", id_);
    fields.read("x", position_.x);
    fields.read("y", position_.y);
    fields.read("z", z_);
    // z_ is an int, which read() does not check; held to the range for floats, it cannot overflow
    // the sums in getZOrderInMap().
    fields.checked(static_cast<float>(z_));
    fields.read("enable", enabled_);
    fields.read("aabb", bounds_);
    readOwnFields(fields);
}

void KvMapObject::startMapObject(const TrackSite& site) {
    // The flag is set before onStart() because a widget's onStart() calls startMove(), which does
    // nothing unless isStarted().
    if (std::exchange(started_, true))
        return;
    site_ = site;
    onStart();
}

void KvMapObject::stopMapObject() {
    if (std::exchange(started_, false))
        onStop();
}

void KvMapObject::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (started_)
        onEnabled(enabled);
}

Sprite* KvMapObject::addSprite(Ref<SpriteFrame> frame) {
    return site_.layer->add(make<Sprite>(std::move(frame)), position_, getZOrderInMap());
}

} // namespace cliffhop
