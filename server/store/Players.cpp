/*
 * Registers players by inserting their ids, and turns stored names into the form that is passed
 * on.
 */
#include "server/store/Players.h"

#include "network/NamesAndCodes.h"

#include <random>

namespace server::players {

std::string shownName(const SQLite::Column& stored) {
    return stored.isNull() ? std::string() : cliffhop::keptPlayerName(stored.getString());
}

int add(Transaction& db) {
    std::random_device random;
    // Ids begin at 1, because 0 stands for no player.
    std::uniform_int_distribution<int> ids(1);
    int player = ids(random);
    // An id that is taken changes no row, so another is drawn.
    while (!db.change("INSERT OR IGNORE INTO players (id) VALUES (?)", player))
        player = ids(random);
    return player;
}

void admit(Transaction& db, int player) {
    db.change("INSERT OR IGNORE INTO players (id) VALUES (?)", player);
}

} // namespace server::players
