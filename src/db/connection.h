#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"
#include "db/statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zanto::db {

struct ConnectionOptions {
    // A statement that finds the file locked by another connection retries this long.
    std::chrono::milliseconds busy_timeout{5000};
    // Prepared statements kept for reuse; the store needs only a handful.
    std::size_t statement_cache_capacity = 100;
};

// One SQLite connection, opened read-write (creating the file) with deleted content overwritten
// and foreign keys enforced. It is used by one thread at a time; the pool sees to that.
class Connection {
public:
    static core::Result<std::unique_ptr<Connection>> open(const std::filesystem::path& path,
                                                          const ConnectionOptions& options);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // The cached statement for `sql`, prepared on first use.
    core::Result<Statement> prepare(std::string_view sql);

    // Runs a statement that takes no parameters and returns no rows.
    core::Result<void> execute(std::string_view sql);

    // True while a transaction is open on this connection.
    bool in_transaction() const;

private:
    friend class Statement;
    Connection(sqlite3* handle, std::size_t cache_capacity)
        : handle_(handle), cache_capacity_(cache_capacity) {}
    void give_back(std::string sql, sqlite3_stmt* statement);

    sqlite3* handle_;
    std::size_t cache_capacity_;
    // Holds only statements not lent out, so a borrowed statement can never be finalized under
    // its borrower.
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace zanto::db
