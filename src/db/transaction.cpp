#include "db/transaction.h"

namespace zanto::db {

core::Result<Transaction> Transaction::begin(Connection& connection, TransactionKind kind) {
    TRY(connection.execute(kind == TransactionKind::write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED"));
    return Transaction(connection);
}

Transaction::~Transaction() {
    // A failed COMMIT can leave the transaction open; it is rolled back here as well.
    if (connection_ != nullptr && connection_->in_transaction()) {
        static_cast<void>(connection_->execute("ROLLBACK"));
    }
}

core::Result<void> Transaction::commit() {
    return connection_->execute("COMMIT");
}

}  // namespace zanto::db
