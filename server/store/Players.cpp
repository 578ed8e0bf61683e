#include "server/store/Players.h"

#include <random>

namespace server::players {

int add(Transaction& db) {
    std::random_device random;
    std::uniform_int_distribution<int> ids(1);
    int player = ids(random);
    while (!db.change("INSERT OR IGNORE INTO players (id) VALUES (?)", player))
        player = ids(random);
    return player;
}

void admit(Transaction& db, int player) {
    db.change("INSERT OR IGNORE INTO players (id) VALUES (?)", player);
}

} // namespace server::players
