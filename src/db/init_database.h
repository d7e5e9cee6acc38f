#pragma once

#include <filesystem>
#include <memory>

#include "core/result.h"
#include "db/pool.h"

namespace zanto::db {

// Opens (creating it when missing) the state database at `path`, creates its tables and adds the
// columns an older file lacks. There is no schema version: every start brings the schema up to
// date with statements that change nothing on a current file.
core::Result<std::shared_ptr<Pool>> init_database(const std::filesystem::path& path);

}  // namespace zanto::db
