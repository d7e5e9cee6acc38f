/*
 * Reads and writes the app_state table and passes values of protected keys through data protection
 * on the way. Both writers check their input, take the operation lock, get a connection, seal what
 * has to be sealed and only then write rows. The read takes no lock and relies on a read
 * transaction instead. A missing configuration means the store is not protected, and values pass
 * through unchanged.
 */
#include "state/state_store.h"

#include <algorithm>

#include "app/app_state.h"
#include "db/transaction.h"
#include "protection/protected_keys.h"
#include "protection/protected_values.h"
#include "protection/security_config.h"
#include "state/state_key.h"

namespace zanto::state {
namespace {

constexpr std::string_view kSelectValue = "SELECT value FROM app_state WHERE key = ?";
// Replacing makes a write serve for new and existing keys alike, and lets a later entry of a batch
// win over an earlier one with the same key.
constexpr std::string_view kWriteValue =
    "INSERT OR REPLACE INTO app_state (key, value) VALUES (?, ?)";
constexpr std::string_view kSelectAll = "SELECT key, value FROM app_state";
constexpr std::string_view kTooManyEntries = "Zu viele Speicherwerte in einem Vorgang.";

core::Result<std::optional<std::string>> select_value(db::Connection& connection,
                                                      const std::string& key) {
    TRY_ASSIGN(db::Statement statement, connection.prepare(kSelectValue));
    TRY(statement.bind_text(1, key));
    TRY_ASSIGN(const bool has_row, statement.step());
    // No row gives an empty optional, which callers must keep apart from a stored empty string.
    if (!has_row) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(statement.column_text(0));
}

// Opens no transaction of its own: a single write stands alone, while a batch calls this inside
// the transaction it has begun.
core::Result<void> write_row(db::Connection& connection, const StateWrite& entry) {
    TRY_ASSIGN(db::Statement statement, connection.prepare(kWriteValue));
    TRY(statement.bind_text(1, entry.key));
    TRY(statement.bind_text(2, entry.value));
    return statement.run();
}

// In a protected store, replaces the values of protected keys by their sealed form before any
// of them is written.
core::Result<void> seal_if_protected(app::AppState& state, db::Connection& connection,
                                     std::vector<StateWrite>& entries) {
    // Loaded even when no key is protected, so a configuration that cannot be read refuses plain
    // writes too. Callers hold the operation lock, under which protection is also turned on or
    // off, so the answer stays true until the rows are written.
    TRY_ASSIGN(const auto config, protection::load_security_config(connection));
    const bool any_protected = std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return protection::is_protected_state_key(entry.key);
    });
    if (!config || !any_protected) {
        return core::ok();
    }
    return protection::protect_state_writes(state.data_key, entries);
}

}  // namespace

core::Result<std::optional<std::string>> read_state_value(app::AppState& state,
                                                          const std::string& key) {
    if (!is_valid_state_key(key)) {
        return core::fail(std::string(kInvalidStateKey));
    }
    TRY_ASSIGN(auto connection, state.pool->acquire());
    // The value and the protection configuration come from one snapshot, so a protection change
    // running meanwhile can never make a sealed value pass for plain text, or the reverse.
    TRY_ASSIGN(auto snapshot, db::Transaction::begin(*connection, db::TransactionKind::read));
    TRY_ASSIGN(auto stored, select_value(*connection, key));
    // Returns before the configuration is loaded, so a missing key answers none even in a locked
    // store.
    if (!stored) {
        return stored;
    }
    TRY_ASSIGN(const auto config, protection::load_security_config(*connection));
    // The value is already copied into `stored`, so the snapshot can end before the value is
    // opened.
    TRY(snapshot.commit());
    if (!config || !protection::is_protected_state_key(key)) {
        return stored;
    }
    // The key goes in along with the value: a sealed text moved to another row fails to open
    // instead of being answered there.
    TRY_ASSIGN(std::string plain, protection::open_protected_value(state.data_key, key, *stored));
    return std::optional<std::string>(std::move(plain));
}

core::Result<void> write_state_value(app::AppState& state, const std::string& key,
                                     std::string value) {
    // Refused requests answer before the lock, so they never wait behind another write.
    if (!is_valid_state_key(key)) {
        return core::fail(std::string(kInvalidStateKey));
    }
    // The named variable holds the lock until the function returns. Taking it before the
    // connection means a waiting writer does not occupy one from the pool.
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(auto connection, state.pool->acquire());
    std::vector<StateWrite> entries{{key, std::move(value)}};
    TRY(seal_if_protected(state, *connection, entries));
    return write_row(*connection, entries.front());
}

core::Result<void> write_state_batch(app::AppState& state, std::vector<StateWrite> entries) {
    // An empty batch succeeds without taking the lock or loading the configuration.
    if (entries.empty()) {
        return core::ok();
    }
    // 128 entries pass and 129 are refused. Entries are counted, not distinct keys.
    if (entries.size() > kMaxBatchEntries) {
        return core::fail(std::string(kTooManyEntries));
    }
    const bool keys_valid = std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
        return is_valid_state_key(entry.key);
    });
    if (!keys_valid) {
        return core::fail(std::string(kInvalidStateKey));
    }
    const auto operation = state.op_lock.lock();
    TRY_ASSIGN(auto connection, state.pool->acquire());
    // Sealing comes before the transaction, so a locked store refuses the whole batch before a row
    // is touched.
    TRY(seal_if_protected(state, *connection, entries));
    TRY_ASSIGN(auto transaction, db::Transaction::begin(*connection, db::TransactionKind::write));
    for (const StateWrite& entry : entries) {
        // A failure leaves the function before the commit, so none of the earlier rows is kept.
        TRY(write_row(*connection, entry));
    }
    return transaction.commit();
}

core::Result<std::vector<StateWrite>> load_protected_state_rows(db::Pool& pool) {
    // Takes no operation lock itself; the caller already holds it. The statement is declared after
    // the connection and so is destroyed before it.
    TRY_ASSIGN(auto connection, pool.acquire());
    TRY_ASSIGN(db::Statement statement, connection->prepare(kSelectAll));
    std::vector<StateWrite> rows;
    while (true) {
        TRY_ASSIGN(const bool has_row, statement.step());
        if (!has_row) {
            return rows;
        }
        std::string key = statement.column_text(0);
        // Which keys are protected is decided in code, not in SQL, so all rows are read and
        // filtered here. The value column is fetched only for rows that are kept, still in its
        // stored form.
        if (protection::is_protected_state_key(key)) {
            rows.push_back({std::move(key), statement.column_text(1)});
        }
    }
}

}  // namespace zanto::state
