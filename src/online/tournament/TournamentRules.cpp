/*
 * Works out the schedule, the awards, the price of rejoining and the starting grid from the saved
 * states and the tournament table. repairSchedule belongs before opponentsWanted, which looks the
 * current match up with a throwing at(). Rejoining sends the current tournament back to its first
 * match and raises the count on which the next price depends. drawGrid stands apart from the
 * schedule and turns recorded runs into entries beside the player's own.
 */
#include "online/tournament/TournamentRules.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/base/Format.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "race/scene/RaceRules.h"

#include <algorithm>
#include <array>

namespace cliffhop {
namespace {

constexpr float kMatchesPerTournament = 5;
constexpr float kMatchesInAll = 30;
/// From this tournament on, the last match is raced against the stage's fastest runs.
constexpr int kFirstHardFinal = 3;

constexpr int kRejoinsForCoins = 2; // A day.
constexpr int kRejoinJewels = 100;

constexpr int kHighestShownLevel = 30;
constexpr std::array<std::string_view, 7> kSpareNames{"Max", "Mia", "Leo", "Zoe", "Kai", "Ivy", "Sam"};

using Grid = std::vector<Ref<KvPlayerInfo>>;

bool isPlayerNameExist(const Grid& grid, std::string_view name) {
    return std::ranges::any_of(grid, [name](const Ref<KvPlayerInfo>& entry) { return entry->name == name; });
}

// The search stops before the last name, so the result can be dereferenced even when nothing is
// free; the last name is then returned untested. drawGrid asks with at most five entries in the
// grid, so one of the first six names is free.
std::string getUnusedName(const Grid& grid) {
    const auto isFree = [&grid](std::string_view name) { return !isPlayerNameExist(grid, name); };
    return std::string(*std::find_if(kSpareNames.begin(), kSpareNames.end() - 1, isFree));
}

Ref<KvPlayerInfo> playerEntry() {
    auto player = make<KvPlayerInfo>();
    player->name = states().getNetPlayerName();
    player->riderId = states().getCurSeledRider();
    player->level = states().getCurLevel();
    return player;
}

Ref<KvPlayerInfo> nextOpponent(const Grid& grid, const SampleGameList& run) {
    auto opponent = make<KvPlayerInfo>();
    // The slot is the grid's size before this entry is pushed, so the first opponent after the
    // player gets slot 1 and the file tmtgame_1.rcd.
    opponent->slot = static_cast<int>(grid.size());
    opponent->name = isPlayerNameExist(grid, run.player_name) ? getUnusedName(grid) : run.player_name;
    opponent->riderId = run.player_image;
    opponent->level = GameApp::getRandomInt(1, kHighestShownLevel);
    opponent->fileId = run.file_id;
    opponent->localFile = formatText("tmtgame_%d.rcd", opponent->slot);
    // Divided as a float to keep the fraction: a score of 83450 gives 83.45.
    opponent->raceTime = static_cast<float>(run.game_score) / 1000;
    opponent->valid = run.game_result;
    // Drawn as a whole number and divided by ten, so delays fall on tenths: 17 gives 1.7.
    opponent->appearDelay = static_cast<float>(GameApp::getRandomInt(10, 30)) / 10;
    return opponent;
}

} // namespace

void repairSchedule() {
    bool repaired = false;
    if (!currentTournament()) {
        states().setCurTournamentIndex(0);
        repaired = true;
    }
    // Checks every tournament, not just the current one, and leaves the save until all are done,
    // so several repairs cost one flush.
    for (KvTournamentInfo& tournament : tables().tournaments) {
        if (const int match = tournament.getCurSchedule(); match < 0 || match >= std::ssize(tournament.matches)) {
            tournament.setCurSchedule(0);
            repaired = true;
        }
    }
    if (repaired)
        states().FlushGameData();
}

// tournamentIndex counts from 0, and each earlier tournament counts as five matches: index 2 with
// schedule 3 is 13 of 30, about 43.3 percent. The cap keeps anything past the last match at 100.
float schedulePercent(int tournamentIndex, int schedule) {
    const float won = static_cast<float>(tournamentIndex) * kMatchesPerTournament + static_cast<float>(schedule);
    return std::min(won / kMatchesInAll, 1.0f) * 100;
}

GetSampleGameListArgs opponentsWanted(const KvTournamentInfo& tournament, int tournamentIndex) {
    const auto schedule = static_cast<std::size_t>(tournament.getCurSchedule());
    const KvMatchInfo& match = tournament.matches.at(schedule);
    // schedule counts from 0, so the last of five matches is 4. With that schedule, index 3 asks
    // for diffMode 1 and index 2 for 0.
    const bool hard = tournamentIndex >= kFirstHardFinal && schedule + 1 == tournament.matches.size();
    return {.mapId = match.mapId, .stageId = match.stageId, .diffMode = hard ? 1 : 0};
}

// A saved state outside the enum is pulled to the nearest end: -1 reads as NotWon and 7 as Taken,
// so neither can be claimed.
Award awardOf(const KvTournamentInfo& tournament) {
    return std::clamp(static_cast<Award>(tournament.getCurState()), Award::NotWon, Award::Taken);
}

bool takeAward(KvTournamentInfo& tournament) {
    if (awardOf(tournament) != Award::Due)
        return false;
    // Marked as taken before the rewards are added, so another call returns false and grants
    // nothing.
    tournament.setCurState(static_cast<short>(Award::Taken));
    states().addItemByCmd(tournament.rewards);
    return true;
}

// Counts 0 and 1 pay in coins, and from 2 on the price is in jewels. Asking changes nothing;
// rejoinTournament raises the count.
Price rejoinPrice() {
    if (states().getCurTournamentRejoin() < kRejoinsForCoins)
        return {Currency::Coins, config().getTournamentCost()};
    return {Currency::Jewels, kRejoinJewels};
}

bool rejoinTournament() {
    // The price is read once, before the count goes up, so the player is charged what rejoinPrice
    // showed for this rejoin. A balance equal to the price is enough.
    const auto [currency, amount] = rejoinPrice();
    if ((currency == Currency::Coins ? states().getMoney() : states().getDiamond()) < amount)
        return false;

    if (currency == Currency::Coins)
        states().deleteMoney(amount);
    else
        spendJewels(amount, Spending::Other, "tournament_rejoin", states().getCurTournamentIndex() + 1);
    if (KvTournamentInfo* tournament = currentTournament())
        tournament->setCurSchedule(0);
    states().setCurTournamentState(TournamentState::Running);
    states().setCurTournamentRejoin(static_cast<short>(states().getCurTournamentRejoin() + 1));
    // Flushed last, so that the save holds the payment together with the restarted schedule, the
    // state and the raised count.
    states().FlushGameData();
    return true;
}

std::vector<Ref<KvPlayerInfo>> drawGrid(std::span<const SampleGameList> runs) {
    Grid grid{playerEntry()};
    // Takes five runs at most, and never more than there are, since first() must not reach past
    // the span. With no runs the player stands alone. Each opponent is drawn against the grid so
    // far, which is what keeps the names apart.
    for (const SampleGameList& run : runs.first(std::min<std::size_t>(runs.size(), kGridSlots - 1)))
        grid.push_back(nextOpponent(grid, run));
    return grid;
}

} // namespace cliffhop
