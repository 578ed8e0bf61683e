// Everything that the server remembers, in one SQLite file. Requests take turns: each works in a Transaction, and is
// answered only after that has reached the disk.
#pragma once

#include "server/Rules.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <mutex>
#include <type_traits>

namespace server {

class Database {
public:
    Database(const std::filesystem::path& file, Clock clock);

private:
    friend class Transaction;

    SQLite::Database sqlite_;
    Clock clock_;
    std::mutex turn_;
};

/// Undone unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);

    void commit() { transaction_.commit(); }

    /// The clock when the transaction began.
    std::int64_t now() const { return now_; }

    /// A statement with the values bound to its parameters in order.
    template <typename... Values>
    SQLite::Statement query(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(sqlite_, sql);
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, values), ...);
        return statement;
    }

    /// Returns whether any row changed.
    template <typename... Values>
    bool change(const std::string& sql, const Values&... values) {
        return query(sql, values...).exec() > 0;
    }

    /// Returns the new row's id.
    template <typename... Values>
    int insert(const std::string& sql, const Values&... values) {
        change(sql, values...);
        return static_cast<int>(sqlite_.getLastInsertRowid());
    }

    sqlite3* handle() const { return sqlite_.getHandle(); }

private:
    template <typename Value>
    static void bind(SQLite::Statement& statement, int index, const Value& value) {
        if constexpr (std::is_enum_v<Value>)
            statement.bind(index, static_cast<int>(value));
        else
            statement.bind(index, value);
    }

    std::scoped_lock<std::mutex> turn_;
    SQLite::Database& sqlite_;
    SQLite::Transaction transaction_;
    std::int64_t now_;
};

} // namespace server
