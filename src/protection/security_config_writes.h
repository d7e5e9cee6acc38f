#pragma once

#include <string_view>

#include "core/result.h"
#include "db/connection.h"
#include "protection/key_material.h"

// The statements that change the row of security_config. Callers hold the operation lock.
namespace zanto::protection {

// Whether the row exists, asked again inside the transaction that would create it.
core::Result<bool> security_config_exists(db::Connection& connection);

// Inserts a new format-2 row with Windows unlock off.
core::Result<void> insert_security_config(db::Connection& connection,
                                          const PasswordMaterial& material);

// Rewrites the whole row in format 2 with the given Windows unlock mode.
core::Result<void> rewrite_security_config(db::Connection& connection,
                                           const PasswordMaterial& material,
                                           std::string_view windows_unlock_mode);

core::Result<void> delete_security_config(db::Connection& connection);

// Replaces the password side (salt, iterations, verifier, wrapped data key) of a format-2 row;
// the recovery side, the data verifier and the Windows unlock mode stay as they are.
core::Result<void> rewrite_password_side(db::Connection& connection, const Salt& salt,
                                         std::string_view verifier,
                                         std::string_view wrapped_data_key);

// Replaces the recovery side of a format-2 row.
core::Result<void> rewrite_recovery_side(db::Connection& connection,
                                         const RecoveryMaterial& recovery);

core::Result<void> set_windows_unlock_mode(db::Connection& connection, std::string_view mode);

}  // namespace zanto::protection
