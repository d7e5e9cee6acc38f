/*
 * Writes the result of setting up or removing protection: the changed rows and the configuration
 * row go into one write transaction. The rows arrive already sealed or opened, so no cryptography
 * runs while the database is held. Any failing step returns before the commit.
 */
#include "protection/protection_writes.h"

#include "db/transaction.h"
#include "protection/security_config_writes.h"

namespace zanto::protection {
namespace {

// UPDATE inserts nothing, so a key without a row in app_state does not gain one.
core::Result<void> update_rows(db::Connection& connection,
                               const std::vector<state::StateWrite>& rows) {
    for (const auto& row : rows) {
        TRY_ASSIGN(db::Statement update,
                   connection.prepare("UPDATE app_state SET value = ? WHERE key = ?"));
        TRY(update.bind_text(1, row.value));
        TRY(update.bind_text(2, row.key));
        TRY(update.run());
    }
    return core::ok();
}

}  // namespace

core::Result<void> write_protection_set_up(db::Connection& connection,
                                           const std::vector<state::StateWrite>& sealed_rows,
                                           const PasswordMaterial& material) {
    TRY_ASSIGN(auto transaction, db::Transaction::begin(connection, db::TransactionKind::write));
    // Checked inside the write transaction: SQLite admits one writer at a time, so no other
    // process can set up protection between this check and the insert.
    TRY_ASSIGN(const bool exists, security_config_exists(connection));
    if (exists) {
        return core::fail(std::string(kSetUpElsewhere));
    }
    TRY(update_rows(connection, sealed_rows));
    TRY(insert_security_config(connection, material));
    return transaction.commit();
}

core::Result<void> write_protection_removal(db::Connection& connection,
                                            const std::vector<state::StateWrite>& plain_rows) {
    TRY_ASSIGN(auto transaction, db::Transaction::begin(connection, db::TransactionKind::write));
    TRY(update_rows(connection, plain_rows));
    TRY(delete_security_config(connection));
    return transaction.commit();
}

}  // namespace zanto::protection
