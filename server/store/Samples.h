// Sample games: the tournament runs that players leave behind, which become other players' opponents.
#pragma once

#include "server/store/Players.h"
#include "server/store/Records.h"

#include <vector>

namespace server::samples {

constexpr int kFinished = 1;
constexpr int kCrashed = -1;

struct Course {
    int version = 0;
    int map = 0;
    int stage = 0;
};

/// The game's "diff_mode".
enum class Field { Mixed = 0, Fastest = 1 };

struct Sample {
    int id = 0;
    Profile profile;
    int motorbike = 0;
    std::string file;
    int score = 0; ///< Milliseconds.
    int result = 0;
};

records::Ticket create(Transaction& db, int player, const Profile& profile, const Course& course, int motorbike);
void finish(Transaction& db, int player, int id, int score, int result);
void offerIfComplete(Transaction& db, const std::string& file);

/// Up to five runs of other players.
std::vector<Sample> opponents(Transaction& db, int player, const Course& course, Field field);

} // namespace server::samples
