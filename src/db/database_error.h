#pragma once

#include <string>

struct sqlite3;

namespace zanto::db {

// "error returned from database: (code: N) message" for the last failure on `handle`. Commands pass
// this text on unchanged, so it keeps SQLite's extended result code and its own wording.
std::string database_error(sqlite3* handle);

// The same form for a failure that left no connection to ask, from the result code alone.
std::string database_error(int result_code);

}  // namespace zanto::db
