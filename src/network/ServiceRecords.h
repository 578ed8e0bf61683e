// What goes to the multiplayer web service and what comes back. Fields are spelt as on the wire, scores are race
// times in milliseconds, and a file id is either safe in an address and in a saved list, or empty.
#pragma once

#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

enum class ServiceResult {
    Ok = 0,
    NothingToUpload = 100,
    DownloadFailed = 101,
    NotWritten = 102,
    Failed = 103,       ///< No answer in time, an answer that makes no sense, or a refusal.
    DownloadBusy = 104, ///< Another download is running.
    Malformed = 105,    ///< JSON, but not a reply of this service.
};

struct CreateGameArgs {
    int difficulty = 0; ///< The bet tier.
    int sceneId = 0;    ///< The map.
    int bet = 0;
};

struct GetGameListArgs {
    static constexpr int kAny = -1;

    int difficulty = kAny;
    int sceneId = kAny;
    int betMin = kAny;
    int betMax = kAny;
    int count = 0;
};

struct CreateSampleGameArgs {
    int mapId = 0;
    int stageId = 0;
    int carId = 0;
    std::string playerName;
    int playerImage = 0; ///< The rider.
    int playerLevel = 0;
};

struct FinishSampleGameArgs {
    int gameId = 0;
    int gameResult = 0;
    int playerScore = 0;
};

struct GetSampleGameListArgs {
    int mapId = 0;
    int stageId = 0;
    int diffMode = 0;
};

/// An open challenge.
struct GameList {
    int game_id = 0;
    std::string create_time; ///< "2015-03-01 08:05:09".
    int creater_image = 0;
    std::string creater_name;
    std::string creater_info; ///< "rider,motorbike,stage".
    int creater_level = 0;
    int difficulty = 0;
    int scene_id = 0;
    int bet = 0;
};

/// How one of the player's challenges stands.
struct QueryResult {
    int game_id = 0;
    int bet = 0;
    int creater_score = 0;
    int challenger_score = 0;
    int status = 0;
    int challenger_image = 0;
    std::string challenger_name;
    int challenger_level = 0;
    std::string challenger_driver; ///< One character, whose code is the number.
    std::string challenger_file;
    std::string update_time; ///< "2015-03-01 08:05:09".
};

/// A recorded run that can serve as a tournament opponent.
struct SampleGameList {
    int game_id = 0;
    std::string player_name;
    int player_image = 0;
    int player_level = 0;
    int car_id = 0;
    std::string file_id;
    int game_score = 0;
    int game_result = 0;
};

} // namespace cliffhop
