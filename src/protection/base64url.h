#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protection/secret_bytes.h"

// Base64 with the URL-safe alphabet of RFC 4648 ("-" and "_"), written without padding. Every
// key, salt, nonce and sealed text of data protection is stored in this form.
namespace zanto::protection {

// The length of the text for `byte_count` bytes: 16 for 12 bytes, 22 for 16, 43 for 32.
std::size_t base64url_length(std::size_t byte_count);

void append_base64url(std::string& text, std::span<const unsigned char> bytes);

std::string encode_base64url(std::span<const unsigned char> bytes);

// The bytes of `text`, or none when it is not strictly in this form: a padding character, any
// other character outside the alphabet, a length that leaves a lone character, or leftover bits
// that are not zero make it invalid, so each byte string has exactly one text.
std::optional<SecretBytes> decode_base64url(std::string_view text);

// How many bytes `text` holds, or none when its length leaves a lone character.
std::optional<std::size_t> base64url_decoded_size(std::string_view text);

// Decodes `text` into `bytes`, which has exactly base64url_decoded_size(text) bytes, for a caller
// that chooses the buffer; false when the text is invalid as above.
bool decode_base64url_into(std::string_view text, std::span<unsigned char> bytes);

}  // namespace zanto::protection
