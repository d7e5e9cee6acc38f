#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The forms of the short texts the lore commands exchange with the service: ids, language tags,
// link codes and the access token. Lengths of user texts are counted in Unicode scalar values.
namespace zanto::lore {

// Without the characters of the Unicode White_Space property at either end, and nothing else.
std::string_view trim_white_space(std::string_view text);

// The trimmed id when it has 8 to 80 ASCII letters, digits, "_" or "-"; none otherwise.
std::optional<std::string_view> validate_lore_id(std::string_view text);

// A trimmed tag of at most 35 bytes whose parts between "-" are 2 or 3 letters first, then 2 to 8
// letters or digits each. Nothing is normalised.
bool is_valid_language_tag(std::string_view text);

// 32 to 160 ASCII letters, digits, "_" or "-", tested as given.
bool is_valid_device_code(std::string_view text);

// Exactly 9 upper-case ASCII letters, digits or "-".
bool is_valid_user_code(std::string_view text);

// 38 to 160 bytes, beginning with the service's token prefix, only ASCII letters, digits, "_" and
// "-".
bool is_valid_access_token(std::string_view text);

// The number of scalar values of valid UTF-8 text.
std::size_t count_characters(std::string_view text);

// The first `limit` scalar values of valid UTF-8 text, or all of it when it has fewer.
std::string_view first_characters(std::string_view text, std::size_t limit);

}  // namespace zanto::lore
