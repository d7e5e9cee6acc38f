#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/command_table.h"
#include "core/json.h"
#include "core/result.h"
#include "protection/secret_bytes.h"

namespace zanto::protection {

// encrypt_database_backup, decrypt_database_backup, encrypt_portable_file and
// decrypt_portable_file: on the pool for blocking work, since each derives a key and may seal a
// whole backup, and without the operation lock, since they touch neither the store nor the
// protection state.
void register_file_commands(core::CommandTable& table);

// Runs one envelope operation to its end, then wipes the password over its whole buffer, whatever
// the outcome. An operation that breaks off (it runs out of memory, say) is answered with
// `cancelled` followed by the reason.
template <class Operation>
core::Result<core::Json> run_envelope_job(SecretBytes& password, std::string_view cancelled,
                                          Operation&& operation) {
    std::optional<core::Result<std::string>> outcome;
    try {
        outcome.emplace(operation());
    } catch (const std::exception& failure) {
        outcome.emplace(core::fail(std::string(cancelled) + failure.what()));
    }
    wipe(password);
    if (!*outcome) {
        return core::fail(std::move(*outcome).error());
    }
    return core::Json(std::move(**outcome));
}

}  // namespace zanto::protection
