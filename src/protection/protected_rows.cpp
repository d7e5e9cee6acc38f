/*
 * Seals or opens a whole vector of rows in place, with each row's key as associated data. Both
 * directions stop at the first failure.
 */
#include "protection/protected_rows.h"

#include <algorithm>

#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kAlreadySealed =
    "Ein Datenwert ist bereits verschlüsselt, obwohl kein Schutzprofil vorhanden ist.";

}  // namespace

// Seals every row it is given without consulting the key list, so the caller must pass protected
// rows only. After a failure the rows before the refused one are already sealed, so the vector
// must not be used further.
core::Result<void> protect_state_rows(const SecretKey& data_key,
                                      std::vector<state::StateWrite>& rows) {
    for (auto& row : rows) {
        if (has_protected_value_prefix(row.value)) {
            return core::fail(std::string(kAlreadySealed));
        }
        TRY_ASSIGN(row.value,
                   encrypt_protected_value(data_key, bytes_of(row.key), bytes_of(row.value)));
    }
    return core::ok();
}

core::Result<void> unprotect_state_rows(const SecretKey& data_key,
                                        std::vector<state::StateWrite>& rows) {
    for (auto& row : rows) {
        TRY_ASSIGN(const SecretBytes plain,
                   decrypt_protected_value(data_key, bytes_of(row.key), row.value));
        row.value.assign(plain.begin(), plain.end());
    }
    return core::ok();
}

// Compares exact text and parses no JSON, so "[ ]" counts as content. No rows at all gives false.
bool has_nonempty_state_value(const std::vector<state::StateWrite>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const state::StateWrite& row) {
        return !row.value.empty() && row.value != "[]" && row.value != "{}";
    });
}

}  // namespace zanto::protection
