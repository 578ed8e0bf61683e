// The codes that several parts of the game share. Their values are fixed: saves, tables and the host rely on them.
#pragma once

#include "kit/base/Namespace.h"

namespace cliffhop {

enum class GameMode {
    Career = 0,
    MultiCreate = 2,
    MultiJoin = 3,
    MultiWatch = 4, ///< Watching a finished multiplayer race.
    Tournament = 5,
};

/// Any other saved value counts as English.
enum class Language { English = 0, Chinese = 1, Japanese = 2 };

/// What jewels were spent on. From FinishUpgrade on, the value is the sub-type of the spending challenges.
enum class Spending {
    Other = -1,
    UnlockOrUpgrade = 0,
    FinishUpgrade = 1,
    MissingParts = 2,
    CoinPack = 3,
    GiftBag = 4,
};

enum class Music { Menu = 0, Race = 1, Tournament = 2 };

/// Where the main menu opens.
enum class MainPage { Home = 0, Maps = 1, Multiplayer = 2, GasQuestion = 3 };
/// Where the garage returns to.
enum class GarageExit { MainMenu = 0, MultiplayerLobby = 1 };

enum class BannerSource { Undecided = 0, House = 1, Platform = 2 };
enum class BannerPosition { BottomCenter = 0, Top = 1, BottomLeft = 2 };

/// Depths that are the same on every screen.
namespace Depth {
inline constexpr int Store = 999;
inline constexpr int Guide = 2000;
inline constexpr int QuitDialog = 9999;
} // namespace Depth

/// Dialog contexts that several owners use. They are ints because each owner adds contexts of its own.
namespace Ask {
inline constexpr int GasShortage = 101;
inline constexpr int RefillGas = 110;
inline constexpr int OpenStore = 120;
inline constexpr int SkipGuide = 700;
} // namespace Ask

} // namespace cliffhop
