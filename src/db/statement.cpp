/*
 * Wraps a prepared SQLite statement: values are bound, step() or run() advances it, and
 * column_text() reads the current row. Failures are turned into results with the message of the
 * connection that owns the handle. The destructor returns the handle, together with its SQL text,
 * to that connection, which must therefore outlive the statement.
 */
#include "db/statement.h"

#include <sqlite3.h>

#include "db/connection.h"
#include "db/database_error.h"

namespace zanto::db {

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), sql_(std::move(other.sql_)), handle_(other.handle_) {
    // A null handle marks the moved-from statement, so only the new owner gives it back.
    other.handle_ = nullptr;
}

Statement::~Statement() {
    if (handle_ == nullptr) {
        return;
    }
    sqlite3_reset(handle_);
    // Bound texts are not copied; clearing them keeps the cached statement from pointing at memory
    // its caller has since freed.
    sqlite3_clear_bindings(handle_);
    connection_->give_back(std::move(sql_), handle_);
}

core::Result<void> Statement::bind_text(int index, std::string_view text) {
    const int code =
        sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code != SQLITE_OK) {
        return core::fail(database_error(sqlite3_db_handle(handle_)));
    }
    return core::ok();
}

core::Result<bool> Statement::step() {
    const int code = sqlite3_step(handle_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    return core::fail(database_error(sqlite3_db_handle(handle_)));
}

core::Result<void> Statement::run() {
    while (true) {
        TRY_ASSIGN(const bool has_row, step());
        if (!has_row) {
            return core::ok();
        }
    }
}

std::string Statement::column_text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    // Asked after the text, because fetching the text may convert the value and change its length.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(handle_, column));
    return text == nullptr ? std::string() : std::string(text, size);
}

}  // namespace zanto::db
