/*
 * Checks that what a game data table refers to exists: pictures, sheets, texts, tracks, items,
 * riders, motorbikes and stages. checkTable builds a TableCheck, which first gathers ids and stage
 * counts from the tables that define them, then walks the given table at any depth. Each row is
 * held against two rule lists, whose entries apply by table and field name, and a field rule's
 * Kind picks the check. The first failure ends the walk through reject. Where a table of ids or
 * stages could not be read, the checks that depend on it are skipped.
 */
#include "bake/text/TableChecks.h"

#include "bake/Lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

// Says how a field's text is to be understood. A new kind also needs its case in checkField.
enum class Kind {
    Picture,     ///< A frame or a picture file, named with ".png".
    PictureFile, ///< The same, named without it.
    Frames,      ///< A pattern such as "head_%d.png", numbered from 0 to one less than the row's count field.
    Sheet,
    Text,
    Track,
    Items,       ///< An item command: "code,count" entries joined by "|".
    Consumables, ///< "code,count,jewels" entries joined by "|".
    Prizes,      ///< A lucky wheel: five "code,count,percent" entries joined by ";".
    // A rider's id, as a whole number.
    Rider,
};

// Applies to a row at any depth of the table, provided the field is there and holds a plain value.
// A missing field is no error.
struct FieldRule {
    std::string_view table;
    std::string_view field;
    Kind kind;
    std::string_view count = {}; ///< The field that counts the frames of a pattern.
};

// A field that is not listed goes unchecked. Names such as res_file and small_img occur in more
// than one table, so a rule is found by table and field together.
constexpr FieldRule kFieldRules[] = {
    {"md", "map_file", Kind::Track},
    {"md", "lw_prop", Kind::Prizes},
    {"motors", "motor_name", Kind::Text},
    {"motors", "motor_info", Kind::Text},
    {"motors", "motor_img", Kind::Picture},
    {"motors", "small_img", Kind::Picture},
    {"motors", "body_img", Kind::Picture},
    {"motors", "wheel_img", Kind::Picture},
    {"motors", "front_abs_img", Kind::Picture},
    {"motors", "back_abs_img", Kind::Picture},
    {"motors", "flame_img", Kind::Frames, "flame_frames"},
    {"motors", "res_file", Kind::Sheet},
    {"motors", "consumables", Kind::Consumables},
    {"riders", "rider_name", Kind::Text},
    {"riders", "rider_info", Kind::Text},
    {"riders", "rider_img", Kind::Picture},
    {"riders", "full_img", Kind::PictureFile},
    {"riders", "small_img", Kind::Picture},
    {"riders", "face_img", Kind::Picture},
    {"riders", "head_img", Kind::Frames, "head_frames"},
    {"riders", "head_dead_img", Kind::Frames, "head_dead_frames"},
    {"riders", "thigh_img", Kind::Picture},
    {"riders", "calf_img", Kind::Picture},
    {"riders", "body_img", Kind::Picture},
    {"riders", "humerus_img", Kind::Picture},
    {"riders", "forearm_img", Kind::Picture},
    {"riders", "res_file", Kind::Sheet},
    {"motorsParts", "item_name", Kind::Text},
    {"motorsParts", "item_info", Kind::Text},
    {"motorsParts", "icon_name", Kind::Picture},
    {"DailyMissionInfo", "mission_name", Kind::Text},
    {"MissionInfo", "mission_name", Kind::Text},
    {"MissionInfo", "mission_icon", Kind::Picture},
    {"MissionInfo", "mission_desc", Kind::Text},
    {"DailySignInfo", "sign_award", Kind::Items},
    {"giftbag", "gift_name", Kind::Text},
    {"giftbag", "gift_icon", Kind::Picture},
    {"giftbag", "gift_desc", Kind::Text},
    {"giftbag", "gift_award", Kind::Items},
    {"tournament", "rewards", Kind::Items},
    {"teachguide", "event_desc", Kind::Text},
    {"teachguide", "event_rlid", Kind::Rider},
    {"bosstalking", "event_desc", Kind::Text},
    {"bosstalking", "event_rlid", Kind::Rider},
};

/// A row that names a stage by its map's id and the stage's number, which counts from `first`.
struct StageRule {
    std::string_view table;
    // The field with the map's id. A row without it is not checked.
    std::string_view map;
    // The field with the stage's number, which counts as 0 if the row lacks it.
    std::string_view stage;
    int first;
    bool optional; ///< Map 0 names no stage.
};

// For a map of ten stages, missions may name 1 to 10 and the other two tables 0 to 9.
constexpr StageRule kStageRules[] = {
    {"MissionInfo", "map_id", "stage_id", 1, true},
    {"tournament", "map_id", "stage_id", 0, false},
    {"bosstalking", "talking_mapid", "talking_stageid", 0, false},
};

// Gives one piece more than there are separators: "a||b" has an empty piece in the middle, and an
// empty text yields one empty piece. The pieces are views and must not outlive the text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // At the last piece end is npos, and substr cuts the oversized length to what is left.
        pieces.push_back(text.substr(start, end - start));
        if (end == text.npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<double> numberIn(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "5x" and " 5" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

// An empty result means that the row lacks the field. A value that is there but not whole is
// refused, not passed over.
std::optional<int64_t> integerOf(const toml::table& row, std::string_view key) {
    const toml::node* node = row.get(key);
    if (!node)
        return std::nullopt;
    if (const auto integer = node->value<int64_t>())
        return integer;
    // Numbers may also be written as strings: "12" and "12.0" both give 12, while "12.5" is
    // refused below.
    if (const auto number = numberIn(textOf(*node)); number && *number == std::floor(*number))
        return int64_t(*number);
    reject(*node, fmt::format("{} is not a whole number", key));
}

// Null means that the table is absent or unread, which switches off the checks that need it. A
// table that was read but has no such list gives an empty array instead, so that references into
// it are refused.
const toml::array* rowsOf(const TableLists& tables, const std::string& table, std::string_view rows) {
    const auto found = tables.find(table);
    if (found == tables.end() || !found->second)
        return nullptr;
    // Static, because the caller gets a pointer to it.
    static const toml::array kNone;
    const toml::array* list = found->second->get_as<toml::array>(rows);
    return list ? list : &kNone;
}

/// The values of one field over the rows of a table; null when the table could not be read.
std::optional<std::set<int64_t>> idsIn(const TableLists& tables, const std::string& table, std::string_view rows,
                                       std::string_view field) {
    const toml::array* list = rowsOf(tables, table, rows);
    if (!list)
        return std::nullopt;
    std::set<int64_t> ids;
    for (const auto& row : *list) {
        if (const auto* fields = row.as_table(); fields) {
            if (const auto id = integerOf(*fields, field))
                ids.insert(*id);
        }
    }
    return ids;
}

/// The number of stages of each map.
std::optional<std::map<int64_t, size_t>> stagesIn(const TableLists& tables) {
    const toml::array* maps = rowsOf(tables, "md", "map_info");
    if (!maps)
        return std::nullopt;
    std::map<int64_t, size_t> stages;
    for (const auto& map : *maps) {
        const auto* fields = map.as_table();
        const auto id = fields ? integerOf(*fields, "map_index") : std::nullopt;
        if (!id)
            continue;
        const toml::node_view list = (*fields)["stage_infos"]["stage"];
        // A map without a stage list still gets an entry, with 0, so that a reference to it is
        // reported as a wrong stage and not as an unknown map. Entries that share a map_index add
        // up.
        stages[*id] += list.is_array() ? list.as_array()->size() : 0;
    }
    return stages;
}

class TableCheck {
public:
    // The ids are gathered once here rather than for each row. name and names are kept by
    // reference and must outlive the check.
    TableCheck(const std::string& name, const TableLists& tables, const ContentNames& names)
        : name_(name),
          names_(names),
          items_(idsIn(tables, "motorsParts", "item_info", "item_code")),
          motors_(idsIn(tables, "motors", "motor_info", "motor_id")),
          riders_(idsIn(tables, "riders", "rider_info", "rider_id")),
          stages_(stagesIn(tables)) {}

    // Checks a table as a row and then goes into its values, so rows are found in lists and in
    // nested tables alike. Plain values end the descent.
    void walk(const toml::node& node) const {
        if (const auto* row = node.as_table()) {
            checkRow(*row);
            for (const auto& [key, value] : *row)
                walk(value);
        } else if (const auto* list = node.as_array()) {
            for (const auto& item : *list)
                walk(item);
        }
    }

private:
    void checkRow(const toml::table& row) const {
        for (const auto& rule : kFieldRules) {
            if (rule.table == name_) {
                // A row's name may be a field's too, as with "item_info".
                if (const toml::node* value = row.get(rule.field); value && value->is_value())
                    checkField(rule, row, *value);
            }
        }
        for (const auto& rule : kStageRules) {
            if (rule.table == name_ && row.contains(rule.map))
                checkStage(rule, row);
        }
    }

    void checkField(const FieldRule& rule, const toml::table& row, const toml::node& value) const {
        const std::string text = textOf(value);
        switch (rule.kind) {
        case Kind::Picture: return checkPicture(value, text);
        case Kind::PictureFile: return checkPicture(value, text + ".png");
        // Without the count field one frame is expected.
        case Kind::Frames: return checkFrames(value, text, integerOf(row, rule.count).value_or(1));
        case Kind::Sheet:
            if (!names_.sheets.contains(text))
                reject(value, fmt::format("there is no sheet '{}'", text));
            return;
        case Kind::Text:
            // The set of texts may be absent, and then no text is checked.
            if (names_.texts && !names_.texts->contains(text))
                reject(value, fmt::format("there is no text '{}'", text));
            return;
        case Kind::Track:
            if (!names_.tracks.contains(text))
                reject(value, fmt::format("there is no track for '{}'", text));
            return;
        case Kind::Items:
            // In a gift bag of gift_type 2 the first entry names a motorbike instead of an item.
            checkEntries(value, text, '|', 2, name_ == "giftbag" && integerOf(row, "gift_type") == 2);
            return;
        case Kind::Consumables: checkEntries(value, text, '|', 3, false); return;
        case Kind::Prizes: return checkPrizes(value, text);
        case Kind::Rider: return checkId(value, riders_, integerOf(row, rule.field).value_or(0), "rider");
        }
    }

    void checkPicture(const toml::node& value, const std::string& picture) const {
        if (!names_.pictures.contains(picture))
            reject(value, fmt::format("there is no picture '{}'", picture));
    }

    void checkFrames(const toml::node& value, const std::string& pattern, int64_t count) const {
        // A name without %d is a single picture, whatever the count.
        const size_t number = pattern.find("%d");
        if (number == pattern.npos)
            return checkPicture(value, pattern);
        // A count of 3 turns head_%d.png into head_0.png, head_1.png and head_2.png, and a count
        // of 0 or less still asks for frame 0. Each pass replaces in a fresh copy, so the position
        // found above stays right.
        for (int64_t frame = 0; frame < std::max<int64_t>(count, 1); ++frame)
            checkPicture(value, std::string(pattern).replace(number, 2, std::to_string(frame)));
    }

    static void checkId(const toml::node& value, const std::optional<std::set<int64_t>>& ids, int64_t id,
                        std::string_view what) {
        // Without a set the ids are unknown and nothing is refused, whereas an empty set refuses
        // every id.
        if (ids && !ids->contains(id))
            reject(value, fmt::format("there is no {} {}", what, id));
    }

    /// Entries of `size` numbers, of which the first is an item's code, or with `motorFirst` a motorbike's in the first
    /// entry. An entry shorter than three characters counts for nothing, as in the game.
    std::vector<std::vector<double>> checkEntries(const toml::node& value, std::string_view text, char separator,
                                                  size_t size, bool motorFirst) const {
        std::vector<std::vector<double>> entries;
        // With size 2, "12,1|7,3" gives {12, 1} and {7, 3}.
        for (const std::string_view entry : split(text, separator)) {
            if (entry.size() < 3)
                continue;
            std::vector<double> numbers;
            // NAN marks a field that is no number, so that the test below refuses the whole entry.
            for (const std::string_view field : split(entry, ','))
                numbers.push_back(numberIn(field).value_or(NAN));
            if (numbers.size() != size || std::ranges::any_of(numbers, [](double n) { return std::isnan(n); }))
                reject(value, fmt::format("'{}' is not {} numbers joined by commas", entry, size));
            // Skipped entries are not stored, so this is the first entry that counts, not the
            // first piece of the text.
            if (motorFirst && entries.empty())
                checkId(value, motors_, int64_t(numbers[0]), "motorbike");
            else
                checkId(value, items_, int64_t(numbers[0]), "item");
            entries.push_back(std::move(numbers));
        }
        return entries;
    }

    void checkPrizes(const toml::node& value, std::string_view text) const {
        const auto prizes = checkEntries(value, text, ';', 3, false);
        // Entries too short to count are already gone, so they do not make up the five.
        if (prizes.size() != 5)
            reject(value, fmt::format("a lucky wheel has five prizes, not {}", prizes.size()));
        double chances = 0;
        for (const auto& prize : prizes)
            chances += prize[2];
        // The tolerance takes up the rounding of fractional percentages such as 0.1.
        if (std::abs(chances - 100) > 1e-3)
            reject(value, fmt::format("the chances of the prizes add up to {}, not 100", chances));
    }

    void checkStage(const StageRule& rule, const toml::table& row) const {
        const toml::node& place = *row.get(rule.map);
        // Both numbers are read before the early return, so one that is not whole is refused even
        // where the stage itself goes unchecked.
        const int64_t map = integerOf(row, rule.map).value_or(0);
        const int64_t stage = integerOf(row, rule.stage).value_or(0);
        if (!stages_ || (rule.optional && map == 0))
            return;
        const auto found = stages_->find(map);
        if (found == stages_->end())
            reject(place, fmt::format("there is no map {}", map));
        // With 5 stages counted from 1, stage 5 passes because 5 - 1 = 4 is below 5, and stage 6
        // does not. The cast keeps the comparison signed.
        if (stage < rule.first || stage - rule.first >= int64_t(found->second))
            reject(place, fmt::format("map {} has no stage {} (it has {}, counted from {})", map, stage, found->second,
                                      rule.first));
    }

    const std::string& name_;
    const ContentNames& names_;
    // Here and in the next three, an empty optional stands for a table that could not be read.
    const std::optional<std::set<int64_t>> items_;
    const std::optional<std::set<int64_t>> motors_;
    const std::optional<std::set<int64_t>> riders_;
    const std::optional<std::map<int64_t, size_t>> stages_;
};

} // namespace

void checkTable(const std::string& name, const toml::table& table, const TableLists& tables,
                const ContentNames& names) {
    TableCheck(name, tables, names).walk(table);
}

} // namespace bake
