// Challenges: one player races a stage for a bet, another races the ghost. Scores are times in milliseconds.
//
//   Created --finish and upload--> Open --join--> Held --confirm--> Racing --finish--> Finished
//                                   ^---decline or timeout--'         '-----timeout--> Forfeited
#pragma once

#include "server/store/Players.h"
#include "server/store/Records.h"

#include <vector>

namespace server::challenges {

/// The game takes any status above 8 as settled.
enum class Status { Created = 0, Open = 1, Held = 2, Racing = 3, Finished = 9, Forfeited = 10 };

constexpr int kAny = -1;
constexpr int kUnfinishedScore = 999'000;

struct Terms {
    int version = 0;
    int tier = 0;
    int map = 0;
    int bet = 0;
};

struct Filter {
    int version = 0;
    int tier = kAny;
    int map = kAny;
    int lowestBet = kAny;
    int highestBet = kAny;
    int count = 0;
};

struct Side {
    int player = 0; ///< 0 while there is none.
    Profile profile;
    std::string file;
    std::string info; ///< "rider,motorbike,stage"
    std::optional<int> score;
};

struct Game {
    int id = 0;
    Status status = Status::Created;
    Terms terms;
    std::time_t created = 0;
    std::time_t updated = 0;
    Side creator;
    Side challenger;
};

records::Ticket create(Transaction& db, int player, const Profile& profile, const Terms& terms);
void offerIfComplete(Transaction& db, const std::string& creatorFile);

/// The newest open games of other players.
std::vector<Game> list(Transaction& db, int player, const Filter& filter);
std::optional<Game> find(Transaction& db, int id);

Game join(Transaction& db, int player, const Profile& profile, int id);
void confirm(Transaction& db, int player, int id, bool success);
void finish(Transaction& db, int player, int id, int score, const std::string& info);

/// Applies the two timeouts. Call it before anything else in a transaction.
void expire(Transaction& db);

} // namespace server::challenges
