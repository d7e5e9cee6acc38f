#include "protection/security_config.h"

namespace zanto::protection {

core::Result<std::optional<SecurityConfig>> load_security_config(db::Connection& connection) {
    TRY_ASSIGN(db::Statement statement,
               connection.prepare("SELECT id FROM security_config WHERE id = 1"));
    TRY_ASSIGN(const bool has_row, statement.step());
    if (!has_row) {
        return std::optional<SecurityConfig>();
    }
    return std::optional<SecurityConfig>(SecurityConfig{});
}

}  // namespace zanto::protection
