/*
 * Opens SQLite connections and lends out their prepared statements. prepare takes a statement out
 * of the cache or compiles a new one, and give_back stores it under its SQL text for the next
 * borrower. Failures become texts through database_error.
 */
#include "db/connection.h"

#include <array>

#include <sqlite3.h>

#include "db/database_error.h"

namespace zanto::db {
namespace {

// These settings belong to a connection, not to the file, so each open must repeat them.
constexpr std::array<std::string_view, 2> kConnectionSetup{
    // Deleted values may be secrets; SQLite overwrites their old content with zeros.
    "PRAGMA secure_delete = ON",
    "PRAGMA foreign_keys = ON",
};

}  // namespace

core::Result<std::unique_ptr<Connection>> Connection::open(const std::filesystem::path& path,
                                                           const ConnectionOptions& options) {
    sqlite3* handle = nullptr;
    // Each connection is used by one thread at a time, so SQLite's own per-connection mutex would
    // only cost time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails; without one, only the result code
    // can be reported.
    if (handle == nullptr) {
        return core::fail(database_error(code));
    }
    // Takes ownership before `code` is checked, so each later error return closes the handle.
    std::unique_ptr<Connection> connection(
        new Connection(handle, options.statement_cache_capacity));
    sqlite3_extended_result_codes(handle, 1);
    if (code != SQLITE_OK) {
        return core::fail(database_error(handle));
    }
    sqlite3_busy_timeout(handle, static_cast<int>(options.busy_timeout.count()));
    for (const std::string_view setup : kConnectionSetup) {
        TRY(connection->execute(setup));
    }
    return connection;
}

Connection::~Connection() {
    for (const auto& [sql, statement] : cache_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(handle_);
}

core::Result<Statement> Connection::prepare(std::string_view sql) {
    std::string key(sql);
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        sqlite3_stmt* statement = cached->second;
        // Taken out while lent: a second prepare of the same SQL compiles its own statement
        // instead of disturbing a running one.
        cache_.erase(cached);
        return Statement(*this, std::move(key), statement);
    }
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(handle_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        return core::fail(database_error(handle_));
    }
    return Statement(*this, std::move(key), statement);
}

core::Result<void> Connection::execute(std::string_view sql) {
    TRY_ASSIGN(Statement statement, prepare(sql));
    return statement.run();
}

bool Connection::in_transaction() const {
    // SQLite turns autocommit off from BEGIN until the transaction ends.
    return sqlite3_get_autocommit(handle_) == 0;
}

void Connection::give_back(std::string sql, sqlite3_stmt* statement) {
    // When two statements with the same SQL were lent out, the first one returned is kept and the
    // second is finalized.
    if (cache_.size() >= cache_capacity_ || cache_.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    cache_.emplace(std::move(sql), statement);
}

}  // namespace zanto::db
