/*
 * Opens the SQLite file, creates the tables and indexes that it lacks, and begins the transactions
 * in which requests do their work. All transactions share the one connection, so each holds the
 * database's mutex from its constructor to its destruction, and the next waits for it there. A
 * thread that has a Transaction must therefore not begin another on the same Database.
 */
#include "server/store/Database.h"

#include <fmt/core.h>

namespace server {
namespace {

// How long SQLite waits for a lock that another connection to the file holds before it gives up
// with an error. Transactions of one Database never compete for it, as the mutex lines them up
// first.
constexpr int kBusyMilliseconds = 5000;

// Runs at every start, so each statement must do no harm to a file that is already filled. IF NOT
// EXISTS also means that a column added here does not reach a table that exists. With a
// write-ahead log, only synchronous = FULL syncs the log at each commit, and a commit keeps its
// promise even through a power cut.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;

    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY);

    -- A row is made when its id is issued; the bytes follow with the upload.
    CREATE TABLE IF NOT EXISTS records (id TEXT PRIMARY KEY, bytes BLOB);

    CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY,
        status INTEGER NOT NULL,
        version INTEGER NOT NULL,
        tier INTEGER NOT NULL,
        map INTEGER NOT NULL,
        bet INTEGER NOT NULL,
        created INTEGER NOT NULL,
        updated INTEGER NOT NULL,
        creator INTEGER NOT NULL,
        creator_name TEXT NOT NULL,
        creator_image INTEGER NOT NULL,
        creator_level INTEGER NOT NULL,
        creator_file TEXT NOT NULL UNIQUE,
        creator_info TEXT,
        creator_score INTEGER,
        challenger INTEGER,
        challenger_name TEXT,
        challenger_image INTEGER,
        challenger_level INTEGER,
        challenger_file TEXT,
        challenger_info TEXT,
        challenger_score INTEGER
    );
    CREATE INDEX IF NOT EXISTS games_by_age ON games (status, updated);
    -- One for each way to filter the game list, so that each finds its newest games without sorting.
    CREATE INDEX IF NOT EXISTS games_listed ON games (status, version);
    CREATE INDEX IF NOT EXISTS games_by_tier ON games (status, version, tier);
    CREATE INDEX IF NOT EXISTS games_by_map ON games (status, version, map);
    CREATE INDEX IF NOT EXISTS games_by_tier_and_map ON games (status, version, tier, map);

    CREATE TABLE IF NOT EXISTS samples (
        id INTEGER PRIMARY KEY,
        version INTEGER NOT NULL,
        map INTEGER NOT NULL,
        stage INTEGER NOT NULL,
        motorbike INTEGER NOT NULL,
        player INTEGER NOT NULL,
        name TEXT NOT NULL,
        image INTEGER NOT NULL,
        level INTEGER NOT NULL,
        file TEXT NOT NULL UNIQUE,
        score INTEGER,
        result INTEGER,
        ready INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS samples_by_stage ON samples (ready, version, map, stage);
    CREATE INDEX IF NOT EXISTS samples_by_time ON samples (ready, version, map, stage, result, score);

    CREATE TABLE IF NOT EXISTS spent_codes (code TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS seeds (file TEXT PRIMARY KEY);
)";

} // namespace

// The try covers the member initialisers too, so a file that cannot be opened is reported in the
// same way as a schema that fails.
Database::Database(const std::filesystem::path& file, Clock clock) try
    : sqlite_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds),
      clock_(std::move(clock)) {
    sqlite_.exec(kSchema);
} catch (const SQLite::Exception& error) {
    // SQLite names no file, and the operator needs to know which one.
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

// Members are set up in the order of their declaration: the lock comes first, then the SQL
// transaction, then the time, so waiting for a turn does not make now() stale. Destruction goes
// backwards, so an uncommitted transaction is rolled back before the next one gets its turn.
Transaction::Transaction(Database& database)
    : turn_(database.turn_), sqlite_(database.sqlite_), transaction_(sqlite_), now_(database.clock_()) {}

} // namespace server
