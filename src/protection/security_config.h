#pragma once

#include <optional>

#include "core/result.h"
#include "db/connection.h"

namespace zanto::protection {

// The store's protection configuration, the row with id 1 of security_config. This version of
// ZANTO reads only whether it exists; its columns are read and checked once data protection can
// seal and open values.
struct SecurityConfig {};

// No configuration when the row is absent: the store is not protected.
core::Result<std::optional<SecurityConfig>> load_security_config(db::Connection& connection);

}  // namespace zanto::protection
