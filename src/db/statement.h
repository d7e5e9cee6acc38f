#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

struct sqlite3_stmt;

namespace zanto::db {

class Connection;

// A prepared statement borrowed from its connection's cache. Going out of scope resets it, clears
// its parameters and hands it back for the next use of the same SQL.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Binds text to the 1-based parameter without copying it: the text must stay alive until this
    // statement is done. Values can be megabytes, and the callers own them for the whole call.
    core::Result<void> bind_text(int index, std::string_view text);

    // Advances to the next row: true when a row is ready, false when the statement is done.
    core::Result<bool> step();

    // Steps until the statement is done, for statements that return no rows.
    core::Result<void> run();

    std::string column_text(int column) const;

private:
    friend class Connection;
    Statement(Connection& connection, std::string sql, sqlite3_stmt* handle)
        : connection_(&connection), sql_(std::move(sql)), handle_(handle) {}

    Connection* connection_;
    std::string sql_;
    sqlite3_stmt* handle_;
};

}  // namespace zanto::db
