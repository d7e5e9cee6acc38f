#pragma once

#include <array>
#include <string_view>

namespace zanto::db {

inline constexpr std::string_view kCreateAppState =
    "CREATE TABLE IF NOT EXISTS app_state (\n"
    "    key TEXT PRIMARY KEY,\n"
    "    value TEXT NOT NULL\n"
    ");";

// Only the row with id 1 may exist: the store has one protection configuration or none.
inline constexpr std::string_view kCreateSecurityConfig =
    "CREATE TABLE IF NOT EXISTS security_config (\n"
    "    id INTEGER PRIMARY KEY CHECK (id = 1),\n"
    "    format_version INTEGER NOT NULL,\n"
    "    algorithm TEXT NOT NULL,\n"
    "    salt TEXT NOT NULL,\n"
    "    iterations INTEGER NOT NULL,\n"
    "    verifier TEXT NOT NULL,\n"
    "    wrapped_data_key TEXT NOT NULL DEFAULT '',\n"
    "    recovery_salt TEXT NOT NULL DEFAULT '',\n"
    "    recovery_iterations INTEGER NOT NULL DEFAULT 600000,\n"
    "    recovery_wrapped_key TEXT NOT NULL DEFAULT '',\n"
    "    data_verifier TEXT NOT NULL DEFAULT '',\n"
    "    windows_unlock_mode TEXT NOT NULL DEFAULT 'off'\n"
    ");";

// A column that older databases lack, and the statement that adds it.
struct ColumnMigration {
    std::string_view column;
    std::string_view statement;
};

// Checked and run in this order. The defaults let a row written before a column existed read
// back with empty texts, 600000 recovery iterations and Windows unlock off.
inline constexpr std::array<ColumnMigration, 6> kSecurityConfigMigrations{{
    {"wrapped_data_key",
     "ALTER TABLE security_config ADD COLUMN wrapped_data_key TEXT NOT NULL DEFAULT ''"},
    {"recovery_salt",
     "ALTER TABLE security_config ADD COLUMN recovery_salt TEXT NOT NULL DEFAULT ''"},
    {"recovery_iterations",
     "ALTER TABLE security_config ADD COLUMN recovery_iterations INTEGER NOT NULL DEFAULT 600000"},
    {"recovery_wrapped_key",
     "ALTER TABLE security_config ADD COLUMN recovery_wrapped_key TEXT NOT NULL DEFAULT ''"},
    {"data_verifier",
     "ALTER TABLE security_config ADD COLUMN data_verifier TEXT NOT NULL DEFAULT ''"},
    {"windows_unlock_mode",
     "ALTER TABLE security_config ADD COLUMN windows_unlock_mode TEXT NOT NULL DEFAULT 'off'"},
}};

}  // namespace zanto::db
