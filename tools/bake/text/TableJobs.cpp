#include "bake/text/TableJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/Xml.h"
#include "bake/art/ArtJobs.h"
#include "bake/text/StringJobs.h"
#include "bake/text/TableChecks.h"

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

/// The tables by name. One that cannot be read is left out of the checks of the others; its own job reports it.
TableLists readTables(const std::vector<fs::path>& files) {
    TableLists tables;
    for (const auto& name : {"md", "motors", "riders", "motorsParts"})
        tables[name] = toml::table();
    for (const auto& file : files) {
        try {
            tables[file.stem()] = readList(file);
        } catch (const ContentError&) {
            tables[file.stem()] = std::nullopt;
        }
    }
    return tables;
}

/// The keys of the interface's texts. When a list cannot be read, its own job reports it, and texts go unchecked.
std::optional<std::set<std::string>> textKeys(const std::vector<fs::path>& lists) {
    std::set<std::string> keys;
    for (const auto& file : lists) {
        try {
            for (const auto& [key, value] : readList(file))
                keys.emplace(key.str());
        } catch (const ContentError&) {
            return std::nullopt;
        }
    }
    return keys;
}

} // namespace

void planTables(const fs::path& content, Jobs& jobs) {
    const std::vector<fs::path> tableFiles = filesBelow(content / "tables", ".toml");
    const std::vector<fs::path> stringLists = textLists(content);
    std::vector<fs::path> inputs = tableFiles;
    inputs.insert(inputs.end(), stringLists.begin(), stringLists.end());

    // What the tables may name beside each other and the texts, which are inputs of every table's job.
    auto names = std::make_shared<ContentNames>();
    ArtNames art = artNames(content);
    names->pictures = std::move(art.pictures);
    names->sheets = std::move(art.sheets);
    for (const auto& track : filesBelow(content / "tracks", ".track"))
        names->tracks.insert(track.stem().string() + ".xml");
    std::string recipe;
    for (const auto* set : {&names->pictures, &names->sheets, &names->tracks}) {
        for (const auto& name : *set)
            recipe.append(name).append("\n");
    }

    for (const auto& file : tableFiles) {
        const fs::path asset = file.lexically_relative(content / "tables").replace_extension(".dat");
        jobs.push_back({"table " + asset.string(), inputs,
                        [=](Output& out) {
                            const toml::table list = readList(file);
                            std::string xml(kXmlDeclaration);
                            writeElement(xml, file.stem(), "root", list, 0);

                            ContentNames known = *names;
                            known.texts = textKeys(stringLists);
                            checkTable(file.stem(), list, readTables(tableFiles), known);
                            out.write(asset, xml);
                        },
                        recipe});
    }
}

} // namespace bake
