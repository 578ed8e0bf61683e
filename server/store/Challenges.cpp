/*
 * Keeps the challenges between two players as rows of the games table and moves each through its
 * states. A game is Created, becomes Open once the creator's score and record are both in, is Held
 * by the player who joins, and turns to Racing when that player confirms. It ends as Finished, or
 * as Forfeited if the challenger takes too long; a hold that is declined or lapses goes back to
 * Open. The functions work inside the caller's transaction and leave the commit to it. Deadlines
 * are applied only by expire(), so a caller runs it first if lapsed games matter.
 */
#include "server/store/Challenges.h"

#include "server/Refusal.h"

#include <fmt/core.h>

#include <random>

namespace server::challenges {
namespace {

/// The list looks at no more open games than this, however many it has to pass over for their bet or their creator.
constexpr int kListWindow = 1000;
// Leaves over a billion ids above the highest start before an int overflows.
constexpr int kHighestFirstId = 1 << 30;

/// A save may hold games of several servers and tells them apart by id alone, so each server counts from a place of
/// its own.
int nextGameId(Transaction& db) {
    // Only an empty table gets a random start; after that ids rise by one, so a higher id means a
    // newer game, which list() relies on.
    SQLite::Statement last = db.query("SELECT id FROM games ORDER BY id DESC LIMIT 1");
    if (last.executeStep())
        return last.getColumn(0).getInt() + 1;
    std::random_device random;
    return std::uniform_int_distribution(1, kHighestFirstId)(random);
}

// The role is the prefix of the column names, as in creator_file. Before anyone joins, the
// challenger's NULL columns read as player 0 and an empty file; only the score keeps NULL apart
// from 0.
Side sideOf(SQLite::Statement& row, const std::string& role) {
    const auto column = [&](const char* suffix) { return row.getColumn((role + suffix).c_str()); };
    return {
        .player = column("").getInt(),
        .profile = {players::shownName(column("_name")), column("_image").getInt(), column("_level").getInt()},
        .file = column("_file").getString(),
        .info = column("_info").getString(),
        .score = column("_score").isNull() ? std::nullopt : std::optional(column("_score").getInt()),
    };
}

// Reads all rows before it returns, so callers can change the table while they loop over the
// result. The columns are found by name, so the query must select all of them.
std::vector<Game> gamesOf(SQLite::Statement rows) {
    const auto number = [&](const char* name) { return rows.getColumn(name).getInt(); };
    std::vector<Game> games;
    while (rows.executeStep()) {
        games.push_back({
            .id = number("id"),
            .status = static_cast<Status>(number("status")),
            .terms = {number("version"), number("tier"), number("map"), number("bet")},
            .created = rows.getColumn("created").getInt64(),
            .updated = rows.getColumn("updated").getInt64(),
            .creator = sideOf(rows, "creator"),
            .challenger = sideOf(rows, "challenger"),
        });
    }
    return games;
}

Game get(Transaction& db, int id) {
    const std::optional<Game> game = find(db, id);
    require(game.has_value(), Error::NotFound, "there is no such game");
    return *game;
}

// Also restarts the clock that expire() measures the Held and Racing deadlines by.
void setStatus(Transaction& db, int id, Status status) {
    db.change("UPDATE games SET status = ?, updated = ? WHERE id = ?", status, db.now(), id);
}

// For a Held game only. The challenger's score and info need no clearing, because finish() sets
// them only once a game is Racing.
void reopen(Transaction& db, const Game& game) {
    records::withdraw(db, game.challenger.file);
    db.change("UPDATE games SET challenger = NULL, challenger_name = NULL, challenger_image = NULL,"
              " challenger_level = NULL, challenger_file = NULL WHERE id = ?",
              game.id);
    setStatus(db, game.id, Status::Open);
}

} // namespace

records::Ticket create(Transaction& db, int player, const Profile& profile, const Terms& terms) {
    const std::string file = records::issue(db);
    const int id = db.insert("INSERT INTO games (id, status, version, tier, map, bet, created, updated, creator,"
                             " creator_name, creator_image, creator_level, creator_file)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             nextGameId(db), Status::Created, terms.version, terms.tier, terms.map, terms.bet, db.now(),
                             db.now(), player, profile.name, profile.image, profile.level, file);
    return {id, file};
}

// Score and record may arrive in either order: a call that comes before both are there changes
// nothing. The check for Created keeps a later call from reopening a game that has moved on.
void offerIfComplete(Transaction& db, const std::string& creatorFile) {
    for (const Game& game : gamesOf(db.query("SELECT * FROM games WHERE creator_file = ?", creatorFile))) {
        if (game.status == Status::Created && game.creator.score && records::isUploaded(db, creatorFile))
            setStatus(db, game.id, Status::Open);
    }
}

// The window is cut before creator and bet are checked, so if the newest 1000 matching games are
// all the player's own, the list is empty even if older ones would fit. A negative highestBet
// means no upper limit.
std::vector<Game> list(Transaction& db, int player, const Filter& filter) {
    // A filter that is not in use is left out of the statement, which lets SQLite pick the index of those that are.
    const std::string sql =
        fmt::format("SELECT * FROM games WHERE id IN (SELECT id FROM ("
                    "  SELECT id, creator, bet FROM games WHERE status = ?1 AND version = ?2 {} {}"
                    "  ORDER BY id DESC LIMIT ?5"
                    ") WHERE creator != ?6 AND bet >= ?7 AND (?8 < 0 OR bet <= ?8) LIMIT ?9)"
                    " ORDER BY id DESC",
                    filter.tier == kAny ? "" : "AND tier = ?3", filter.map == kAny ? "" : "AND map = ?4");
    // All nine values are bound every time. Numbered placeholders keep their places when ?3 or ?4
    // is left out.
    return gamesOf(db.query(sql, Status::Open, filter.version, filter.tier, filter.map, kListWindow, player,
                            filter.lowestBet, filter.highestBet, filter.count));
}

std::optional<Game> find(Transaction& db, int id) {
    const std::vector<Game> games = gamesOf(db.query("SELECT * FROM games WHERE id = ?", id));
    return games.empty() ? std::nullopt : std::optional(games.front());
}

Game join(Transaction& db, int player, const Profile& profile, int id) {
    const Game game = get(db, id);
    require(game.creator.player != player, Error::NotAllowed, "this is your own game");
    require(game.status == Status::Open, Error::NotAllowed, "the game is not open");
    db.change("UPDATE games SET challenger = ?, challenger_name = ?, challenger_image = ?, challenger_level = ?,"
              " challenger_file = ? WHERE id = ?",
              player, profile.name, profile.image, profile.level, records::issue(db), id);
    setStatus(db, id, Status::Held);
    // Read again so that the result carries the new status and the file issued to the challenger.
    return get(db, id);
}

// Works once per hold, as either answer ends the Held state. On success the time to finish counts
// from here, not from the join.
void confirm(Transaction& db, int player, int id, bool success) {
    const Game game = get(db, id);
    require(game.status == Status::Held && game.challenger.player == player, Error::NotAllowed,
            "the game is not held for you");
    if (success)
        setStatus(db, id, Status::Racing);
    else
        reopen(db, game);
}

void finish(Transaction& db, int player, int id, int score, const std::string& info) {
    const Game game = get(db, id);
    // A creator who reports a second time falls through to the check below and is refused, since
    // join() lets nobody challenge their own game.
    if (game.creator.player == player && !game.creator.score) {
        db.change("UPDATE games SET creator_score = ?, creator_info = ? WHERE id = ?", score, info, id);
        offerIfComplete(db, game.creator.file);
        return;
    }
    require(game.challenger.player == player && game.status == Status::Racing, Error::NotAllowed,
            "you are not racing this game");
    db.change("UPDATE games SET challenger_score = ?, challenger_info = ? WHERE id = ?", score, info, id);
    setStatus(db, id, Status::Finished);
}

void expire(Transaction& db) {
    for (const Game& game : gamesOf(db.query("SELECT * FROM games WHERE status = ? AND updated <= ?", Status::Held,
                                             db.now() - kSecondsToConfirm)))
        reopen(db, game);

    // The creator's game settles by the two scores, so a forfeit is scored to lose even against a crash.
    db.change("UPDATE games SET status = ?1, updated = updated + ?2, challenger_score = max(?3, creator_score + 1)"
              " WHERE status = ?4 AND updated <= ?5 - ?2",
              Status::Forfeited, std::int64_t{kSecondsToFinish}, kUnfinishedScore, Status::Racing, db.now());
}

} // namespace server::challenges
