#pragma once

#include <nlohmann/json.hpp>

namespace zanto::core {

// Member order is part of our answers (records are written in declaration order), so every JSON
// value keeps the order in which members were added.
using Json = nlohmann::ordered_json;

}  // namespace zanto::core
