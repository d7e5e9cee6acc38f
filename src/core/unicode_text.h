#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text rules every part of the core shares: what well-formed UTF-8 is (no overlong forms, no
// surrogates, nothing above U+10FFFF), what counts as white space, how bytes of unknown encoding
// become text, and how names are compared. Program output, file contents, server answers and
// decrypted values are untrusted bytes; everything shown, compared or counted goes through here.
namespace zanto::core {

// U+FFFD replaces each ill-formed part, one per maximal subpart, so the same bytes always give the
// same text whatever reads them.
std::string decode_utf8_lossy(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes);

// The number of Unicode scalar values, or none when `bytes` is not valid UTF-8.
std::optional<std::size_t> count_scalar_values(std::string_view bytes);

// The length a web page gives the text (UTF-16 code units: two for a character above U+FFFF), or
// none when `bytes` is not valid UTF-8.
std::optional<std::size_t> count_utf16_units(std::string_view bytes);

// Appends the UTF-8 form of a scalar value.
void append_utf8(std::string& text, char32_t code_point);

// The White_Space characters of Unicode: ASCII blanks and line breaks, NEL, NBSP, the wide spaces
// U+2000..U+200A, the line and paragraph separators and a few more.
bool is_unicode_whitespace(char32_t code_point);

// Without leading and trailing Unicode white space. Ill-formed bytes are never white space.
std::string_view trim_unicode_whitespace(std::string_view text);

// The pieces between runs of Unicode white space; no empty pieces.
std::vector<std::string_view> split_at_unicode_whitespace(std::string_view text);

// Lines ended by "\n", each without a "\r" just before it; a last line without "\n" counts too.
std::vector<std::string_view> split_lines(std::string_view text);

// Only A..Z change: our comparisons are with ASCII names, and other letters must stay as they are.
std::string ascii_lower(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view left, std::string_view right);

}  // namespace zanto::core
