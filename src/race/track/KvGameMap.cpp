#include "race/track/KvGameMap.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "race/track/Chains.h"
#include "race/track/Sensors.h"
#include "race/track/TrackFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace cliffhop {
namespace {

/// Only a widget is really needed first, so a longer chain of joints that name joints can wait for its turn.
constexpr int kDeepestDependency = 16;

/// The busiest shipped track has 229 physics bodies. Thousands make every step slow enough to hang the race for
/// minutes, and bodies piled in one place cost far more: 500 hold up the start for seconds, 750 for half a minute. The
/// limit leaves room for tracks twice as busy as any shipped one, and keeps such a pile to seconds.
constexpr int kMostBodies = 500;

int bodiesOf(const std::vector<Ref<KvMapObject>>& objects) {
    long total = 0;
    for (const Ref<KvMapObject>& object : objects)
        total += object->bodyCount();
    return static_cast<int>(std::min<long>(total, std::numeric_limits<int>::max()));
}

void useOnlySheets(const std::vector<std::string>& sheets) {
    for (const std::string& loaded : std::set(app().loadedMapSheets())) {
        if (std::ranges::find(sheets, loaded) == sheets.end())
            app().removeMapResFile(loaded);
    }
    for (const std::string& sheet : sheets)
        app().addMapResFile(sheet);
}

} // namespace

bool KvGameMap::loadMapObjects(std::string_view path) {
    releaseAllMapObject();
    creationLimit_ = 0;
    loadStep_ = config().getLoadMapObjStep();

    const auto track = parseTrackFile(files().read(path).value_or(""));
    if (!track)
        return false;
    if (const int bodies = bodiesOf(track->objects); bodies > kMostBodies) {
        logLine(fmt::format("track: refused {}: its {} physics bodies are more than the {} a track may have", path,
                            bodies, kMostBodies));
        return true;
    }
    size_ = track->size;
    bgType_ = track->background;
    start_ = track->start;
    finish_.position = track->finish;
    useOnlySheets(track->sheets);
    enqueue(track->objects);
    return true;
}

void KvGameMap::enqueue(const std::vector<Ref<KvMapObject>>& objects) {
    for (const Ref<KvMapObject>& object : objects) {
        object->setDelegate(this);
        entries_[object.get()] = objects_.emplace(object->id(), object);
        pending_.insert(object.get());
        // A bridge is there from the start, and is woken when its place is due.
        if (object->getMoType() == moTypes::Bridge)
            queue_.push_back({std::numeric_limits<float>::lowest(), queue_.size(), object});
        queue_.push_back({object->bounds().x, queue_.size(), object});
    }
    std::ranges::sort(queue_, std::greater(), &Queued::dueAt);
}

KvMapObject* KvGameMap::getMapObjByID(int id) const {
    const auto found = objects_.lower_bound(id);
    return found != objects_.end() && found->first == id ? found->second.get() : nullptr;
}

void KvGameMap::createMapObjsByStep(float x) {
    if (x + loadStep_ < creationLimit_ || creationLimit_ > size_.width)
        return;
    creationLimit_ += loadStep_;

    // Triggers come last, because the command that arms them may act on the other objects.
    const std::vector<Queued> due = takeDueObjects();
    for (const Queued& entry : due) {
        createTagMapObj(*entry.object);
        if (auto* bridge = dynamic_cast<KvBrigeObj*>(entry.object.get()))
            bridge->setAsleep(bridge->bounds().x > creationLimit_);
    }
    for (const Queued& entry : due) {
        if (auto* trigger = dynamic_cast<KvTriggerObj*>(entry.object.get()))
            createTagTrigger(*trigger);
    }
}

std::vector<KvGameMap::Queued> KvGameMap::takeDueObjects() {
    std::vector<Queued> due;
    while (!queue_.empty() && queue_.back().dueAt <= creationLimit_) {
        due.push_back(std::move(queue_.back()));
        queue_.pop_back();
    }
    std::ranges::sort(due, std::less(), &Queued::order);
    return due;
}

void KvGameMap::createTagMapObj(KvMapObject& object, int dependencyDepth) {
    // It stops being pending before its sides are looked at, which ends any circle among them.
    if (object.getMoType() == moTypes::Trigger || dependencyDepth > kDeepestDependency || !pending_.erase(&object))
        return;
    if (const auto* fastened = dynamic_cast<const FastenedObject*>(&object)) {
        for (const Fastening& side : fastened->sides()) {
            if (KvMapObject* needed = side.id > 0 ? getMapObjByID(side.id) : nullptr)
                createTagMapObj(*needed, dependencyDepth + 1);
        }
    }
    object.startMapObject(site_);
    createdObjects_.push_back(&object);
}

void KvGameMap::createTagTrigger(KvTriggerObj& trigger) {
    if (!pending_.erase(&trigger))
        return;
    trigger.startMapObject(site_);
    createdTriggers_.push_back(&trigger);
}

void KvGameMap::releaseUselessObjs(float limitX, float limitY) {
    const auto isUseless = [&](const KvMapObject* object) {
        const Rect box = object->currentBounds();
        return box.right() <= limitX || box.top() <= limitY;
    };
    std::vector<KvMapObject*> useless;
    std::ranges::copy_if(createdObjects_, std::back_inserter(useless), isUseless);
    std::ranges::copy_if(createdTriggers_, std::back_inserter(useless), isUseless);
    for (KvMapObject* object : useless)
        removeMapObj(*object);
}

void KvGameMap::removeMapObj(KvMapObject& object) {
    const auto entry = entries_.extract(&object);
    if (!entry)
        return;
    object.stopMapObject();
    pending_.erase(&object);
    std::erase(createdObjects_, &object);
    std::erase(createdTriggers_, &object);
    objects_.erase(entry.mapped());
}

void KvGameMap::exemptFromRelease(const KvMapObject& object) {
    std::erase(createdObjects_, &object);
}

void KvGameMap::releaseAllMapObject() {
    for (const auto& [id, object] : objects_)
        object->stopMapObject();
    createdObjects_.clear();
    createdTriggers_.clear();
    pending_.clear();
    queue_.clear();
    entries_.clear();
    objects_.clear();
}

} // namespace cliffhop
