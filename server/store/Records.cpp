/*
 * Keeps each record as a row that is issued empty and filled once: issue() reserves the id,
 * upload() fills it, and isUploaded() and download() see filled rows only.
 */
#include "server/store/Records.h"

#include "server/Refusal.h"
#include "server/store/Challenges.h"
#include "server/store/Samples.h"

#include <fmt/core.h>

#include <random>

namespace server::records {

std::string issue(Transaction& db) {
    std::random_device random;
    // Each draw is padded to eight hex digits, so 0x2a becomes 0000002a and every id has 24.
    std::string id = fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
    db.change("INSERT INTO records (id) VALUES (?)", id);
    return id;
}

void withdraw(Transaction& db, const std::string& id) {
    db.change("DELETE FROM records WHERE id = ?", id);
}

void upload(Transaction& db, const std::string& id, std::string_view bytes) {
    require(!bytes.empty(), Error::BadRequest, "the record is empty");
    // Only an issued row that is still empty matches, so a second upload changes nothing and is
    // refused, as is an unknown id.
    SQLite::Statement store = db.query("UPDATE records SET bytes = ?2 WHERE id = ?1 AND bytes IS NULL", id);
    // SQLite reads the caller's buffer directly, so the bytes must stay in place until the
    // statement has run.
    store.bindNoCopy(2, bytes.data(), static_cast<int>(bytes.size()));
    require(store.exec() > 0, Error::NotAllowed, "no upload is expected under this id");
    // The bytes must be stored by now, since samples::offerIfComplete() looks for them.
    challenges::offerIfComplete(db, id);
    samples::offerIfComplete(db, id);
}

bool isUploaded(Transaction& db, const std::string& id) {
    return db.query("SELECT 1 FROM records WHERE id = ? AND bytes IS NOT NULL", id).executeStep();
}

std::optional<std::string> download(Transaction& db, const std::string& id) {
    SQLite::Statement row = db.query("SELECT bytes FROM records WHERE id = ? AND bytes IS NOT NULL", id);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

} // namespace server::records
