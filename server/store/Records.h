// The record storage: the bytes of race records, under ids that cannot be guessed.
#pragma once

#include "server/store/Database.h"

#include <optional>
#include <string_view>

namespace server::records {

/// A new game, and the id under which its record is to be uploaded.
struct Ticket {
    int game = 0;
    std::string file;
};

/// A new id, good for one upload.
std::string issue(Transaction& db);
void withdraw(Transaction& db, const std::string& id);

/// Stores a record, and offers the challenge or tournament run that was waiting only for it.
void upload(Transaction& db, const std::string& id, std::string_view bytes);
bool isUploaded(Transaction& db, const std::string& id);
std::optional<std::string> download(Transaction& db, const std::string& id);

} // namespace server::records
