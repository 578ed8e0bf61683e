// What the game keeps of its online races. Games and players are counted objects, because several lists share them.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

enum class GameRole : short { Creator = 0, Joiner = 1 };
enum class GameOutcome : short { Open = 0, Victory = 1, Defeat = 2, Draw = 3 };

/// A multiplayer game that the player took part in. Saved.
struct KvMultiGameRecord : Object {
    static constexpr int kStored = 3;

    int gameId = 0;
    bool settled = false;
    GameRole role = GameRole::Creator;
    GameOutcome result = GameOutcome::Open;
    std::string opponentName;
    short opponentLevel = 0;
    short year = 0; ///< Of the outcome, like month (1 to 12) and day.
    short month = 0;
    short day = 0;
    int bet = 0;
    short mapId = 0;
    short betTier = 0;
    std::string opponentFileId;
    std::string ownFileId;
    short stageId = 0;
    int status = 0;
};

/// What an open game tells of its creator's race.
struct KvMultiGameDetailInfo {
    short riderId = 1;
    short motorId = 1;
    short stageId = 0;
};

/// One slot of a tournament match.
struct KvPlayerInfo : Object {
    enum class Readiness { Hidden = -1, Shown = 0, Ready = 1 };

    int slot = 0; ///< 0 the player, 1 to 5 the opponents.
    std::string name;
    int riderId = 0;
    int level = 0;
    std::string fileId;    ///< Of the record in the record storage.
    std::string localFile; ///< Its name in the writable folder.
    Readiness readiness = Readiness::Hidden;
    float raceTime = 0; ///< Seconds.
    int valid = 0;      ///< 1 when the time counts.
    Weak<Sprite> slotPicture;
    float appearDelay = 0; ///< Seconds after the slots are laid out.
};

} // namespace cliffhop
