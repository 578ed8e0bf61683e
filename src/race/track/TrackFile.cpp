/*
 * Turns the XML text of a track into a TrackFile: its size, background, sheet names, start, finish
 * and objects. Each map_obj element is made by its type number, reads its own fields and is kept
 * only if its numbers are sane and it reports no fault. Nothing is started here; the objects only
 * hold what was read.
 */
#include "race/track/TrackFile.h"

#include "core/base/ListText.h"
#include "engine/base/Log.h"
#include "race/track/Chains.h"
#include "race/track/KvGroundObj.h"
#include "race/track/KvJointObj.h"
#include "race/track/KvMapWidget.h"
#include "race/track/Scenery.h"
#include "race/track/Sensors.h"
#include "race/track/TrackFields.h"

#include <fmt/core.h>
#include <tinyxml2.h>

namespace cliffhop {
namespace {

using tinyxml2::XMLElement;

/// Null for a type that is not known.
Ref<KvMapObject> makeObject(moTypes type) {
    switch (type) {
    case moTypes::StartPoint:
    case moTypes::FinishPoint: return make<KvMapObject>(type);
    case moTypes::Image: return make<KvMapImage>(type);
    case moTypes::Animation: return make<KvMapAnimat>(type);
    case moTypes::TexturedRect:
    case moTypes::TexturedPolygon: return make<KvTexObject>(type);
    case moTypes::GroundEdges:
    case moTypes::GroundBox:
    case moTypes::GroundPolygon: return make<KvGroundObj>(type);
    case moTypes::BoxWidget:
    case moTypes::CircleWidget:
    case moTypes::PolygonWidget: return make<KvMapWidget>(type);
    case moTypes::Bridge: return make<KvBrigeObj>(type);
    case moTypes::Rope: return make<KvRopeObj>(type);
    case moTypes::Joint: return make<KvJointObj>(type);
    case moTypes::Trigger: return make<KvTriggerObj>(type);
    case moTypes::Nitro: return make<KvMapNoObj>(type);
    }
    // A number without a case ends here, and readObject() then drops the element without a log
    // line.
    return nullptr;
}

Ref<KvMapObject> readObject(const XMLElement& element) {
    const char* attribute = element.Attribute("t");
    const int type = toInt(attribute ? attribute : "");
    Ref<KvMapObject> object = makeObject(static_cast<moTypes>(type));
    if (!object)
        return nullptr;

    TrackFields fields(element);
    object->read(fields);
    // fault() is asked only once the numbers are sane, since it may build shapes and work out
    // masses from them.
    const std::string_view fault = fields.allNumbersSane() ? object->fault() : "a number is out of range";
    if (fault.empty())
        return object;
    logLine(fmt::format("track: skipped the object of type {} in line {}: {}", type, element.GetLineNum(), fault));
    return nullptr;
}

void readObjects(const XMLElement& list, TrackFile& track) {
    for (auto* element = list.FirstChildElement("map_obj"); element; element = element->NextSiblingElement("map_obj")) {
        Ref<KvMapObject> object = readObject(*element);
        if (!object)
            continue;
        // The start and the finish are kept only as positions; if there are several, the last one
        // holds.
        if (object->getMoType() == moTypes::StartPoint)
            track.start = object->position();
        else if (object->getMoType() == moTypes::FinishPoint)
            track.finish = object->position();
        else
            track.objects.push_back(std::move(object));
    }
}

} // namespace

std::optional<TrackFile> parseTrackFile(std::string_view xml) {
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());
    const XMLElement* root = document.RootElement();
    // A text without a root element is the one case that yields no track; a bad object is merely
    // skipped and the rest is kept.
    if (!root)
        return std::nullopt;

    TrackFile track;
    TrackFields fields(*root);
    const Size size{fields.get<float>("map_width"), fields.get<float>("map_height")};
    // If either measure is out of range, both are dropped and the size keeps its default.
    if (fields.allNumbersSane())
        track.size = size;
    fields.read("map_bg", track.background);

    // Held in a variable because the loop works on views of the text. A list of a;b; gives a.plist
    // and b.plist, and the empty piece is skipped.
    const auto preloads = fields.get<std::string>("preloads");
    for (const std::string_view sheet : splitText(preloads, ';')) {
        if (!sheet.empty())
            track.sheets.push_back(fmt::format("{}.plist", sheet));
    }
    for (auto* list = root->FirstChildElement("map_objs"); list; list = list->NextSiblingElement("map_objs"))
        readObjects(*list, track);
    return track;
}

} // namespace cliffhop
