// Registered players. An id is all that a player has to show, so ids are drawn at random and never told to others.
#pragma once

#include "server/store/Database.h"

namespace server {

/// How a player appears to others; each request brings it afresh.
struct Profile {
    std::string name;
    int image = 0;
    int level = 0;
};

namespace players {

/// A stored name as it is passed on: as a name is kept, since an earlier version stored names as they came. A name
/// that is not there (a game that nobody has joined) stays empty.
std::string shownName(const SQLite::Column& stored);

int add(Transaction& db);
/// Takes on an id that another server may have issued: a save registers once, and keeps its id wherever it plays.
void admit(Transaction& db, int player);

} // namespace players
} // namespace server
