// Company for a player who is alone on a server: the game's ghost records, entered as if others had ridden them.
#pragma once

#include <filesystem>

namespace server {

class Database;

/// Each record in the assets' rpys/ becomes a tournament opponent, and on a multiplayer map an open challenge too.
/// A record is entered once in the life of a database.
void seed(Database& database, const std::filesystem::path& assets);

} // namespace server
