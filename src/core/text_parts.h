#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zanto::core {

// `text` cut into parts of at most `most_bytes` bytes (at least 4), each cut made before a
// character and never inside one, so every part of valid UTF-8 is valid UTF-8 itself. A large
// text crosses to the page in such parts; an empty text is one empty part.
std::vector<std::string_view> utf8_parts(std::string_view text, std::size_t most_bytes);

}  // namespace zanto::core
