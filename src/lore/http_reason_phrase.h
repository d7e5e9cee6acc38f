#pragma once

#include <string>

namespace zanto::lore {

// "404 Not Found": the code and its phrase in the IANA HTTP status code registry, or the code and
// "<unknown status code>" for a code the registry does not name.
std::string describe_http_status(long status);

}  // namespace zanto::lore
