// The application's part in online racing.
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/base/DateTime.h"
#include "core/base/ListText.h"
#include "core/save/GameStates.h"
#include "kit/base/Numbers.h"
#include "network/RacingNetworkHelp.h"

#include <algorithm>
#include <ctime>

namespace cliffhop {
namespace {

// Registers the player with the racing service, asks for the results of open games and settles
// them. startWebClient has to run first, since the requests go through webClient_.
// requestQueryGameResult sends the ids of unsettled records; onRecievedMsgDatas closes the
// finished ones, pays the creator and puts the creator's records into settledGames_. Replies
// arrive through callbacks bound to this object, which must still exist then.
constexpr int kServiceAppId = 1;
constexpr int kServiceVersionCode = 3;
constexpr int kPlayerImage = 0;
// Statuses up to and including 8 leave a game open; from 9 on it can be settled.
constexpr int kLastOpenStatus = 8;

GameOutcome outcomeForCreator(const QueryResult& result) {
    if (result.challenger_score == result.creater_score)
        return GameOutcome::Draw;
    // The lower score wins: 95 for the challenger against 90 for the creator is a Victory for the
    // creator.
    return result.challenger_score > result.creater_score ? GameOutcome::Victory : GameOutcome::Defeat;
}

/// A text that is no time leaves the date as it is.
void dateGame(KvMultiGameRecord& game, const std::string& timeText) {
    std::tm time{};
    // Reads the date at the front and ignores what follows it, such as a time of day.
    if (!strptime(timeText.c_str(), "%Y-%m-%d", &time))
        return;
    time.tm_hour = 12; // No change of the clocks moves noon to another day.
    const DateTime date(time);
    game.year = static_cast<short>(date.year());
    game.month = static_cast<short>(date.month());
    game.day = static_cast<short>(date.day());
}

void noteChallenger(KvMultiGameRecord& game, const QueryResult& result) {
    game.opponentName = result.challenger_name;
    game.opponentLevel = static_cast<short>(result.challenger_level);
    game.opponentFileId = result.challenger_file;
    game.result = outcomeForCreator(result);
    dateGame(game, result.update_time);
}

/// The creator's own bet was taken when the game was created.
void payCreator(GameStates& states, const KvMultiGameRecord& game) {
    if (game.result == GameOutcome::Victory) {
        // The bet comes back with an equal gain: a bet of 100 adds 200 here and counts 100 as won,
        // while a draw just returns the 100. A defeat adds nothing.
        states.addMoney(saturatingAdd(game.bet, game.bet));
        states.setSumGetCoinsByMgame(saturatingAdd(states.getSumGetCoinsByMgame(), game.bet));
    } else if (game.result == GameOutcome::Draw) {
        states.addMoney(game.bet);
    }
}

} // namespace

void GameApp::startWebClient() {
    webClient_ = std::make_unique<RacingNetworkHelp>(kServiceAppId, kServiceVersionCode);
}

bool GameApp::introduceNetPlayer() {
    // An id of 0 or below stands for a player who is not registered yet; the client is left alone
    // then.
    if (states_->getNetPlayerID() <= 0)
        return false;
    webClient_->SetPlayer(states_->getNetPlayerID(), kPlayerImage, states_->getNetPlayerName(), states_->getCurLevel());
    return true;
}

void GameApp::requestCheckNetUserState(std::function<void(bool)> done) {
    // A registered player gets the answer at once, inside this call; a new one gets it after the
    // reply to RegPlayer.
    if (introduceNetPlayer())
        return done(true);

    auto onCheckNetUserStateDone = [this, done = std::move(done)](ServiceResult code, int playerId) {
        if (code == ServiceResult::Ok)
            states_->setNetPlayerID(playerId);
        // Also reached after a failure: the id is then still missing, so the answer is false.
        done(introduceNetPlayer());
    };
    webClient_->RegPlayer(kPlayerImage, states_->getNetPlayerName(), "", std::move(onCheckNetUserStateDone));
}

void GameApp::requestQueryGameResult() {
    std::vector<int> open;
    for (const auto& game : states_->netGameRecords()) {
        if (!game->settled)
            open.push_back(game->gameId);
    }
    // The list is tested first, so with nothing to ask the client is not touched at all.
    if (!open.empty() && introduceNetPlayer())
        webClient_->QueryGame(open, std::bind_front(&GameApp::onRecievedMsgDatas, this));
}

void GameApp::onRecievedMsgDatas(ServiceResult code, const std::vector<QueryResult>& results) {
    // The records stay open, so the next query asks for them again.
    if (code != ServiceResult::Ok)
        return;

    for (const QueryResult& result : results) {
        KvMultiGameRecord* game = getMultiGameRecord(result.game_id);
        // Two queries may be under way, and both bring the same result.
        if (!game || game->settled || result.status <= kLastOpenStatus)
            continue;
        game->settled = true;
        // A joiner's record is closed as well, but gets no opponent, no payment and no place in
        // settledGames_.
        if (game->role == GameRole::Joiner)
            continue;
        noteChallenger(*game, result);
        payCreator(*states_, *game);
        settledGames_.emplace_back(game);
    }
    states_->FlushGameData();
}

KvMultiGameRecord* GameApp::getMultiGameRecord(int gameId) const {
    return states_->getTagGameRecord(gameId);
}

KvMultiGameDetailInfo GameApp::getGameDetailInfo(std::string_view text) {
    // An empty text gives zeros, not the starting values that a short one keeps.
    if (text.empty())
        return {.riderId = 0, .motorId = 0, .stageId = 0};
    // A short text leaves the rest as they start: the first rider on the first motorbike, on the first stage.
    KvMultiGameDetailInfo detail;
    const Fields fields(text);
    short* const values[] = {&detail.riderId, &detail.motorId, &detail.stageId};
    // A single field of 4 sets the rider and leaves the other two; fields past the third are
    // ignored.
    for (std::size_t index = 0; index < std::min(fields.size(), std::size(values)); ++index)
        *values[index] = static_cast<short>(fields.integer(index));
    return detail;
}

std::string GameApp::getDifficName(int tier) {
    // Tiers of 0 and below share the first name, those of 2 and above the third.
    if (tier <= 0)
        return tr("mg_money_diff_1");
    return tr(tier == 1 ? "mg_money_diff_2" : "mg_money_diff_3");
}

std::string GameApp::getMultiGameName(int mapId) {
    switch (mapId) {
    case 10: return tr("mg_racemap_name_1");
    case 11: return tr("mg_racemap_name_2");
    default: return tr("mg_racemap_name_3");
    }
}

} // namespace cliffhop
