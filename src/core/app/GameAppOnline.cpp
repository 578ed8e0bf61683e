// The application's part in online racing.
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/base/ListText.h"
#include "core/save/GameStates.h"
#include "online/client/RacingNetworkHelp.h"

namespace cliffhop {
namespace {

constexpr int kServiceAppId = 1;
constexpr int kServiceVersionCode = 3;

} // namespace

void GameApp::startWebClient() {
    webClient_ = std::make_unique<RacingNetworkHelp>(kServiceAppId, kServiceVersionCode);
}

KvMultiGameRecord* GameApp::getMultiGameRecord(int gameId) const {
    return states_->getTagGameRecord(gameId);
}

KvMultiGameDetailInfo GameApp::getGameDetailInfo(std::string_view text) {
    const Fields fields(text);
    const auto value = [&](std::size_t index) { return static_cast<short>(fields.integer(index)); };
    return {.riderId = value(0), .motorId = value(1), .stageId = value(2)};
}

std::string GameApp::getDifficName(int tier) {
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
