// The track of one race: loads its file, starts its objects as the bike comes near, releases those left behind and
// carries out the commands of its triggers. It has to go before the world that it builds in. Lengths are pixels.
#pragma once

#include "race/physics/KvCheckPoint.h"
#include "race/track/KvGameMapDelegate.h"
#include "race/track/KvMapObject.h"

#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

namespace cliffhop {

class KvJointObj;
class KvMapWidget;
class KvTriggerObj;

class KvGameMap : public KvMapObjectDelegate {
public:
    /// Delayed commands are actions of the site's layer, so they pause and vanish with it.
    explicit KvGameMap(const TrackSite& site) : site_(site) {}
    KvGameMap(const KvGameMap&) = delete;
    KvGameMap& operator=(const KvGameMap&) = delete;
    ~KvGameMap() override { releaseAllMapObject(); }

    KvGameMapDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvGameMapDelegate* delegate) { delegate_ = delegate; }

    /// An asset's name or a full path. False when the file is missing or has no root element. After a failure, and
    /// for a file with far more physics bodies than any track needs, the track is empty.
    [[nodiscard]] bool loadMapObjects(std::string_view path);
    float getMapWidth() const { return size_.width; }
    void setMapWidth(float width) { size_.width = width; }
    float getMapHeight() const { return size_.height; }
    void setMapHeight(float height) { size_.height = height; }
    int getBgType() const { return bgType_; }
    void setBgType(int type) { bgType_ = type; }
    Vec2 startPoint() const { return start_; }
    const KvCheckPoint& finishPoint() const { return finish_; }

    /// The first in the file that has not been released.
    KvMapObject* getMapObjByID(int id) const override;

    // Streaming.

    /// Starts the objects of at most one more load step, when a bike at `x` is within a step of their beginning.
    void createMapObjsByStep(float x);
    /// Releases the objects that lie wholly left of `limitX` or wholly below `limitY`.
    void releaseUselessObjs(float limitX, float limitY);
    void removeMapObj(KvMapObject& object);
    void releaseAllMapObject();
    /// Leaves a started object to stop by itself: releaseUselessObjs() passes it over.
    void exemptFromRelease(const KvMapObject& object);

    // Commands and triggers; KvGameMapCommands.cpp.

    /// Commands joined by ";", each a name, the id of an object and numbers, joined by ",":
    ///
    ///     remove,ID,DELAY                 enable,ID,FLAG             setmove,ID,FLAG
    ///     jmotor,ID,SPEED,TORQUE,DELAY    rforce,ID,IMPULSE,DELAY    lforce,ID,X,Y,DELAY
    ///
    /// Only the delay of "remove" keeps its fraction. Speeds, torques and impulses are in Box2D's units.
    void executeMapCmd(std::string_view text) override;
    void removeTagItem(int id, float delay);
    void setTagItemEnabled(int id, bool enabled);
    void setTagWidgetMove(int id, bool moving);
    void setJointMotor(int id, float speed, float torque, float delay);
    void setRForce(int id, float impulse, float delay);
    void setLForce(int id, Vec2 impulse, float delay);

    /// The trigger fires in the next frame.
    void onContactedTrigger(KvTriggerObj& trigger);
    /// Advances the triggers' reset timers.
    void onMapStep(float dt);

    /// The object with that id, when it is a T.
    template <class T>
    T* find(int id) const {
        return dynamic_cast<T*>(getMapObjByID(id));
    }

private:
    struct Queued {
        float dueAt;       ///< The creation limit from which it is started.
        std::size_t order; ///< Its place in the file.
        Ref<KvMapObject> object;
    };

    void enqueue(const std::vector<Ref<KvMapObject>>& objects);
    std::vector<Queued> takeDueObjects();
    void createTagMapObj(KvMapObject& object, int dependencyDepth = 0);
    void createTagTrigger(KvTriggerObj& trigger);

    void executeOne(std::string_view command);
    /// Calls `effect` with `object` after a delay, unless that is null or has been released by then.
    template <class T, class Effect>
    void applyLater(T* object, float seconds, Effect effect);
    void onTriggerAction(KvTriggerObj& trigger);

    TrackSite site_;
    KvGameMapDelegate* delegate_ = nullptr;
    Size size_;
    int bgType_ = 0;
    Vec2 start_;
    KvCheckPoint finish_{.kind = KvCheckPoint::Kind::Finish};
    float loadStep_ = 0;
    float creationLimit_ = 0;

    // Nothing here is walked from end to end during a race: a frame's cost does not grow with the track.
    std::multimap<int, Ref<KvMapObject>> objects_; // By id, and in the file's order within one.
    std::map<const KvMapObject*, decltype(objects_)::iterator> entries_;
    std::vector<Queued> queue_; // The next one due is the last.
    std::unordered_set<const KvMapObject*> pending_;
    std::vector<KvMapObject*> createdObjects_;
    std::vector<KvTriggerObj*> createdTriggers_;
};

} // namespace cliffhop
