/*
 * Reads what the two sides of a joint or rope are fastened to, and finds their Box2D bodies by id
 * when asked.
 */
#include "race/track/Fastening.h"

#include "race/track/KvMapWidget.h"
#include "race/track/TrackFields.h"

namespace cliffhop {

b2Body* Fastening::body(const KvMapObjectDelegate& track, const TrackSite& site) const {
    if (isGround())
        return site.groundBody;
    // The cast turns away objects that are not widgets, so such an id gives null.
    const auto* widget = id == kNothing ? nullptr : dynamic_cast<KvMapWidget*>(track.getMapObjByID(id));
    return widget ? widget->body() : nullptr;
}

void FastenedObject::readSides(TrackFields& fields) {
    fields.read("a_side", sides_[0].id);
    fields.read("a_side_ap", sides_[0].point);
    fields.read("b_side", sides_[1].id);
    fields.read("b_side_ap", sides_[1].point);
}

} // namespace cliffhop
