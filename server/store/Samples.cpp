/*
 * Stores tournament runs and picks opponents from them. A run needs both a score, which finish()
 * sets, and an uploaded record, and the two may come in either order. Both paths therefore end in
 * offerIfComplete(), which marks the run ready once it has both, and opponents() reads ready runs
 * only.
 */
#include "server/store/Samples.h"

#include "server/Refusal.h"

namespace server::samples {
namespace {

constexpr int kOpponents = 5;
constexpr int kRecentRuns = 50; ///< A mixed field is drawn from this many.

// Reads the columns by name, so the query must select all of those named here. A score or result
// that is still NULL would read as 0.
std::vector<Sample> samplesOf(SQLite::Statement rows) {
    const auto number = [&](const char* name) { return rows.getColumn(name).getInt(); };
    std::vector<Sample> samples;
    while (rows.executeStep()) {
        samples.push_back({
            .id = number("id"),
            .profile = {players::shownName(rows.getColumn("name")), number("image"), number("level")},
            .motorbike = number("motorbike"),
            .file = rows.getColumn("file").getString(),
            .score = number("score"),
            .result = number("result"),
        });
    }
    return samples;
}

} // namespace

// The new row has no score and is not ready, so nobody meets it as an opponent yet. The ticket's
// file is the id for the upload.
records::Ticket create(Transaction& db, int player, const Profile& profile, const Course& course, int motorbike) {
    const std::string file = records::issue(db);
    const int id = db.insert("INSERT INTO samples (version, map, stage, motorbike, player, name, image, level, file)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             course.version, course.map, course.stage, motorbike, player, profile.name, profile.image,
                             profile.level, file);
    return {id, file};
}

void finish(Transaction& db, int player, int id, int score, int result) {
    // The score can be set once: a second finish matches no row and is refused, as is another
    // player's game.
    const bool racing = db.change("UPDATE samples SET score = ?, result = ? WHERE id = ? AND player = ?"
                                  " AND score IS NULL",
                                  score, result, id, player);
    require(racing, Error::NotAllowed, "you are not racing this game");
    // The update has just matched this id, so there is a row for front() to return.
    offerIfComplete(db, samplesOf(db.query("SELECT * FROM samples WHERE id = ?", id)).front().file);
}

void offerIfComplete(Transaction& db, const std::string& file) {
    if (records::isUploaded(db, file))
        db.change("UPDATE samples SET ready = 1 WHERE file = ? AND score IS NOT NULL", file);
}

std::vector<Sample> opponents(Transaction& db, int player, const Course& course, Field field) {
    // Both queries below begin with these four parameters, so their values must be bound first and
    // in this order.
    const std::string runs =
        "SELECT * FROM samples WHERE ready = 1 AND version = ? AND map = ? AND stage = ? AND player != ?";
    // Only finished runs compete here; a crashed one is left out however low its score.
    if (field == Field::Fastest) {
        return samplesOf(db.query(runs + " AND result = ? ORDER BY score LIMIT ?", course.version, course.map,
                                  course.stage, player, kFinished, kOpponents));
    }
    // The inner query takes the newest runs by id, the outer one shuffles them. Of 200 ready runs,
    // the last 50 are kept and five of those returned; of three, all three come back in random
    // order.
    return samplesOf(db.query("SELECT * FROM (" + runs + " ORDER BY id DESC LIMIT ?) ORDER BY random() LIMIT ?",
                              course.version, course.map, course.stage, player, kRecentRuns, kOpponents));
}

} // namespace server::samples
