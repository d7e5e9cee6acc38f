#pragma once

#include <vector>

#include "core/result.h"
#include "db/connection.h"
#include "protection/key_material.h"
#include "state/state_write.h"

// The one transaction of each protection change, so the store is fully protected or fully plain
// on disk, never half of each.
namespace zanto::protection {

inline constexpr std::string_view kSetUpElsewhere =
    "Der Passwortschutz wurde bereits in einem anderen Vorgang eingerichtet.";

// Writes the sealed rows and inserts the configuration row.
core::Result<void> write_protection_set_up(db::Connection& connection,
                                           const std::vector<state::StateWrite>& sealed_rows,
                                           const PasswordMaterial& material);

// Writes the opened rows and deletes the configuration row.
core::Result<void> write_protection_removal(db::Connection& connection,
                                            const std::vector<state::StateWrite>& plain_rows);

}  // namespace zanto::protection
