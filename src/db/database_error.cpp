/*
 * Puts SQLite failures into one text form; the handle variant reads the connection's latest error,
 * so it must run before another call replaces that error.
 */
#include "db/database_error.h"

#include <sqlite3.h>

namespace zanto::db {
namespace {

std::string format(int code, const char* message) {
    return "error returned from database: (code: " + std::to_string(code) + ") " + message;
}

}  // namespace

std::string database_error(sqlite3* handle) {
    return format(sqlite3_extended_errcode(handle), sqlite3_errmsg(handle));
}

std::string database_error(int result_code) {
    return format(result_code, sqlite3_errstr(result_code));
}

}  // namespace zanto::db
