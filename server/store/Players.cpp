#include "server/store/Players.h"

#include <random>

namespace server::players {

std::string drawableName(std::string_view name) {
    const auto isDrawn = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::string kept(name.substr(0, 16));
    std::erase_if(kept, [&](char c) { return !isDrawn(c); });
    return kept.empty() ? "Player" : kept.substr(0, 8);
}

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
