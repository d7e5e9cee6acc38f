#include "db/init_database.h"

#include <algorithm>
#include <string>
#include <vector>

#include "db/schema.h"

namespace zanto::db {
namespace {

core::Result<std::vector<std::string>> security_config_columns(Pool& pool) {
    TRY_ASSIGN(auto connection, pool.acquire());
    TRY_ASSIGN(Statement statement, connection->prepare("PRAGMA table_info(security_config)"));
    std::vector<std::string> names;
    while (true) {
        TRY_ASSIGN(const bool has_row, statement.step());
        if (!has_row) {
            return names;
        }
        names.push_back(statement.column_text(1));
    }
}

core::Result<void> execute(Pool& pool, std::string_view sql) {
    TRY_ASSIGN(auto connection, pool.acquire());
    return connection->execute(sql);
}

}  // namespace

core::Result<std::shared_ptr<Pool>> init_database(const std::filesystem::path& path) {
    TRY_ASSIGN(auto pool, Pool::open(path, PoolOptions{}));
    TRY(execute(*pool, kCreateAppState));
    TRY(execute(*pool, kCreateSecurityConfig));
    TRY_ASSIGN(const auto columns, security_config_columns(*pool));
    // Each migration runs on its own, outside any transaction: one that succeeded before a later
    // failure stays, and the next start adds only what is still missing.
    for (const auto& migration : kSecurityConfigMigrations) {
        if (std::find(columns.begin(), columns.end(), migration.column) == columns.end()) {
            TRY(execute(*pool, migration.statement));
        }
    }
    return pool;
}

}  // namespace zanto::db
