#include "bake/text/TableJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/Xml.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace bake {
namespace {

/// Texts that the game keeps in fields of a fixed size: by table, then by size in bytes, the final zero included.
const std::map<std::string, std::map<size_t, std::set<std::string>>> kFixedTexts = {
    {"motors",
     {{30, {"motor_img", "small_img", "flame_img"}},
      {32, {"res_file", "wheel_img", "front_abs_img", "back_abs_img", "body_img"}},
      {256, {"consumables"}}}},
    {"riders",
     {{30,
       {"rider_img", "full_img", "small_img", "face_img", "head_img", "head_dead_img", "thigh_img", "calf_img",
        "body_img", "humerus_img", "forearm_img"}},
      {32, {"res_file"}}}},
    {"motorsParts", {{30, {"item_name", "icon_name"}}, {150, {"item_info"}}}},
    {"DailyMissionInfo", {{40, {"mission_name"}}}},
    {"MissionInfo", {{32, {"mission_icon"}}, {40, {"mission_name"}}, {256, {"mission_desc"}}}},
    {"DailySignInfo", {{32, {"sign_award"}}}},
    {"giftbag", {{40, {"gift_name", "gift_icon"}}, {256, {"gift_desc"}}}},
    {"teachguide", {{256, {"event_desc"}}}},
    {"bosstalking", {{256, {"event_desc"}}}},
};

std::string fieldText(const std::string& table, const std::string& field, const toml::node& value) {
    const std::string text = textOf(value);
    if (const auto fixed = kFixedTexts.find(table); fixed != kFixedTexts.end()) {
        for (const auto& [size, fields] : fixed->second) {
            if (text.size() >= size && fields.contains(field))
                reject(value, fmt::format("{} holds at most {} bytes", field, size - 1));
        }
    }
    return text;
}

/// A value is an element, a table an element with children, an array the same element repeated.
void writeElement(std::string& xml, const std::string& table, const std::string& name, const toml::node& value,
                  size_t depth) {
    const std::string indent(depth * 2, ' ');
    if (const auto* array = value.as_array()) {
        for (const auto& item : *array)
            writeElement(xml, table, name, item, depth);
    } else if (const auto* children = value.as_table()) {
        xml += fmt::format("{}<{}>\n", indent, name);
        for (const auto& [key, child] : entriesOf(*children))
            writeElement(xml, table, key, child, depth + 1);
        xml += fmt::format("{}</{}>\n", indent, name);
    } else {
        xml += fmt::format("{0}<{1}>{2}</{1}>\n", indent, name, escapeXml(fieldText(table, name, value)));
    }
}

} // namespace

void planTables(const fs::path& content, Jobs& jobs) {
    for (const auto& file : filesBelow(content / "tables", ".toml")) {
        const fs::path asset = file.lexically_relative(content / "tables").replace_extension(".dat");
        jobs.push_back({"table " + asset.string(), {file}, [=](Output& out) {
                            std::string xml(kXmlDeclaration);
                            writeElement(xml, file.stem(), "root", readList(file), 0);
                            out.write(asset, xml);
                        }});
    }
}

} // namespace bake
