#pragma once

#include "core/result.h"
#include "db/connection.h"

namespace zanto::db {

enum class TransactionKind {
    // Takes the file's shared lock at the first read and keeps one snapshot until the end.
    read,
    // Takes the write lock at once, so the transaction never fails half-way for want of it.
    write,
};

// A transaction that rolls back unless it was committed, whichever way its scope is left.
class Transaction {
public:
    static core::Result<Transaction> begin(Connection& connection, TransactionKind kind);

    Transaction(Transaction&& other) noexcept : connection_(other.connection_) {
        other.connection_ = nullptr;
    }
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    core::Result<void> commit();

private:
    explicit Transaction(Connection& connection) : connection_(&connection) {}

    Connection* connection_;
};

}  // namespace zanto::db
