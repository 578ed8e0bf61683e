// The base of everything on a track. An object is read from the track file, started when the bike comes near, which
// makes its bodies and sprites, and stopped for good when it is left behind or removed.
//
// The track stops each of its objects before letting go of it: a counted object may be deleted after the world.
// Neither starting nor stopping may happen inside a physics step. Lengths are pixels.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "kit/base/Namespace.h"
#include "race/track/TrackObjectTypes.h"

#include <string>
#include <string_view>

class b2Body;
class b2World;

namespace cliffhop {

class KvMapObject;
class TrackFields;

/// How an object reaches its track.
class KvMapObjectDelegate {
public:
    virtual KvMapObject* getMapObjByID(int /*id*/) const { return nullptr; }
    virtual void executeMapCmd(std::string_view /*text*/) {}

protected:
    virtual ~KvMapObjectDelegate() = default;
};

/// Where objects are started.
struct TrackSite {
    Node* layer = nullptr;
    b2World* world = nullptr;
    b2Body* groundBody = nullptr; ///< Static, at the origin.
};

/// A picture that an object names: a file, or a frame of the track's sheets.
struct TrackPicture {
    std::string name;
    bool isFile = false;

    void read(TrackFields& fields, const char* nameField = "imgname");
    Ref<SpriteFrame> load() const;
};

class KvMapObject : public Object {
public:
    explicit KvMapObject(moTypes type) : type_(type) {}

    /// Reads the fields that all objects have, and then those of its type.
    void read(TrackFields& fields);
    /// Why it cannot be built as it was read; empty when it can.
    [[nodiscard]] virtual std::string_view fault() const { return {}; }
    /// The physics bodies that starting it makes.
    virtual int bodyCount() const { return 0; }

    void startMapObject(const TrackSite& site);
    void stopMapObject();
    bool isStarted() const { return started_; }

    moTypes getMoType() const { return type_; }
    void setMoType(moTypes type) { type_ = type; }
    KvMapObjectDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvMapObjectDelegate* delegate) { delegate_ = delegate; }
    bool isWidgetObject() const { return type_ >= moTypes::BoxWidget && type_ <= moTypes::PolygonWidget; }

    int id() const { return id_; }
    Vec2 position() const { return position_; }
    /// Decides when it is started.
    const Rect& bounds() const { return bounds_; }
    /// Decides when it is released.
    virtual Rect currentBounds() const { return bounds_; }
    /// The depth of its sprites: behind the bike for a negative z, else in front.
    int getZOrderInMap() const { return z_ < 0 ? 99 + z_ : 300 + z_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    virtual void readOwnFields(TrackFields& /*fields*/) {}
    virtual void onStart() {}
    /// Destroys what onStart() made.
    virtual void onStop() {}
    /// Only while it is started.
    virtual void onEnabled(bool /*enabled*/) {}

    const TrackSite& site() const { return site_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// Adds a sprite at the object's position and depth.
    Sprite* addSprite(Ref<SpriteFrame> frame);

private:
    moTypes type_;
    KvMapObjectDelegate* delegate_ = nullptr;
    TrackSite site_;
    Rect bounds_;
    Vec2 position_;
    int id_ = 0;
    int z_ = 0;
    bool enabled_ = true;
    bool started_ = false;
};

} // namespace cliffhop
