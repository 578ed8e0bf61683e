#include "server/seed/Seeding.h"

#include "server/Files.h"
#include "server/seed/RecordHeader.h"
#include "server/store/Challenges.h"
#include "server/store/Samples.h"

#include <fmt/core.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <map>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kVersion = 3; ///< The "ver_code" of the game that these records ship with.
constexpr int kFirstMultiplayerMap = 10;
constexpr int kLastMultiplayerMap = 12;

/// As the game allows them: up to eight letters and digits.
constexpr std::array kNames = {
    "MudHen", "Kaito",   "Sparky77", "LinWei", "Dusty", "Marisol", "Wheelie", "Tomasz", "Hana",    "RedFox", "Gravel9",
    "Priya",  "Nitro21", "Oskar",    "XiaoYu", "Skidz", "Amara",   "BigAir",  "Ren",    "Clutch",  "Noor",   "Flipper",
    "Mateo",  "Yuki88",  "Sprocket", "Ingrid", "Jun",   "Rascal",  "Kofi",    "Moth",   "Bramble",
};

struct Tier {
    int lowestBet;
    int step; ///< The lobby's slider has ten of these.
    int lowestLevel;
};
constexpr std::array<Tier, 3> kTiers = {{{300, 120, 1}, {1100, 160, 2}, {2500, 250, 4}}};

using Stage = std::pair<int, int>; ///< Map and stage.

int numberIn(const tinyxml2::XMLElement* parent, const char* name) {
    const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    return child ? child->IntText() : 0;
}

std::vector<const tinyxml2::XMLElement*> childrenOf(const tinyxml2::XMLElement* parent, const char* name) {
    std::vector<const tinyxml2::XMLElement*> children;
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

/// The bet tier of each multiplayer stage, which is its difficulty in the game's table of maps.
std::map<Stage, int> readTiers(const fs::path& table) {
    tinyxml2::XMLDocument document;
    document.LoadFile(table.c_str());
    std::map<Stage, int> tiers;
    for (const auto* map : childrenOf(document.RootElement(), "map_info")) {
        const int id = numberIn(map, "map_index");
        if (id < kFirstMultiplayerMap || id > kLastMultiplayerMap)
            continue;
        for (const auto* stage : childrenOf(map->FirstChildElement("stage_infos"), "stage"))
            tiers[{id, numberIn(stage, "index")}] = std::clamp<int>(numberIn(stage, "diff"), 0, kTiers.size() - 1);
    }
    return tiers;
}

std::vector<fs::path> recordsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".rcd")
                files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

/// A record, and the made-up player who rode it.
struct Run {
    RecordHeader header;
    std::string bytes;
    int player = 0;
    unsigned variety = 0; ///< Differs between the runs of one stage; it picks the name, the level and the bet.

    int score() const { return header.milliseconds.value_or(challenges::kUnfinishedScore); }
    Profile profile(int lowestLevel) const {
        return {kNames[variety % kNames.size()], header.rider, lowestLevel + int(variety % 7)};
    }
};

void addOpponent(Transaction& db, const Run& run) {
    const RecordHeader& header = run.header;
    const records::Ticket ticket =
        samples::create(db, run.player, run.profile(1), {kVersion, header.map, header.stage}, header.motorbike);
    records::upload(db, ticket.file, run.bytes);
    samples::finish(db, run.player, ticket.game, run.score(),
                    header.milliseconds ? samples::kFinished : samples::kCrashed);
}

void addChallenge(Transaction& db, const Run& run, int tier) {
    const RecordHeader& header = run.header;
    // From the lower half of the slider, where a newcomer can afford it.
    const int bet = kTiers[tier].lowestBet + kTiers[tier].step * int(run.variety % 6);
    const records::Ticket ticket =
        challenges::create(db, run.player, run.profile(kTiers[tier].lowestLevel), {kVersion, tier, header.map, bet});
    records::upload(db, ticket.file, run.bytes);
    challenges::finish(db, run.player, ticket.game, run.score(),
                       fmt::format("{},{},{}", header.rider, header.motorbike, header.stage));
}

/// The lobby shows only the newest games, so those of all stages and tiers are dealt out in turn.
void addChallenges(Transaction& db, const std::map<Stage, std::vector<Run>>& runs, const std::map<Stage, int>& tiers) {
    std::size_t rounds = 0;
    for (const auto& [stage, ofStage] : runs)
        rounds = std::max(rounds, ofStage.size());
    while (rounds-- > 0) {
        for (const auto& [stage, tier] : tiers) {
            if (const auto found = runs.find(stage); found != runs.end() && rounds < found->second.size())
                addChallenge(db, found->second[rounds], tier);
        }
    }
}

} // namespace

void seed(Database& database, const fs::path& assets) {
    Transaction db(database);
    std::map<Stage, std::vector<Run>> runs;
    for (const fs::path& file : recordsIn(assets / "rpys")) {
        const std::optional<RecordHeader> header = readRecordHeader(file);
        const std::optional<std::string> bytes = readFile(file);
        if (!header || !bytes) {
            fmt::print(stderr, "cliffhop-server: {} is not a race record\n", file.string());
        } else if (db.change("INSERT OR IGNORE INTO seeds (file) VALUES (?)", file.filename().string())) {
            std::vector<Run>& ofStage = runs[{header->map, header->stage}];
            const unsigned variety = 17u * header->map + 5u * header->stage + ofStage.size();
            ofStage.push_back({*header, *bytes, players::add(db), variety});
            addOpponent(db, ofStage.back());
        }
    }
    addChallenges(db, runs, readTiers(assets / "md.dat"));
    db.commit();
}

} // namespace server
