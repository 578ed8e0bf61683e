// The track objects that are only seen: pictures, animations and textured terrain.
#pragma once

#include "race/track/KvMapObject.h"

#include <vector>

namespace cliffhop {

class KvMapImage : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override { show(picture_.load()); }
    void onStop() override;

    void show(Ref<SpriteFrame> frame);

    TrackPicture picture_;
    Ref<Sprite> sprite_;

private:
    float rotate_ = 0;
    float scale_ = 1;
};

/// Plays while it is enabled.
class KvMapAnimat : public KvMapImage {
public:
    using KvMapImage::KvMapImage;

    std::string_view fault() const override;
    void playAnimate();
    void stopAnimate();

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onEnabled(bool enabled) override;

private:
    Ref<SpriteFrame> loadFrame(int index) const;

    int firstFrame_ = 0;
    int frameCount_ = 1;
    float secondsPerFrame_ = 0.1f;
    int loops_ = 0; // Endless.
};

/// A rectangle or a polygon of terrain. The ground to ride on is an object of its own.
class KvTexObject : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override;

private:
    std::string textureFile_;
    std::vector<Vec2> points_;
    Ref<Node> polygon_;
};

} // namespace cliffhop
