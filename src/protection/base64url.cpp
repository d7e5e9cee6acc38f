/*
 * Converts bytes to unpadded URL-safe Base64 and back. Encoding grows the text once by the exact
 * length and fills it in groups of three bytes; decoding works out the size, then writes the bytes
 * through a lookup table built at compile time. Bad characters are gathered in one value and
 * judged at the end, and leftover bits must be zero, so each accepted text is the one encoding of
 * its bytes.
 */
#include "protection/base64url.h"

#include <array>
#include <cstdint>

namespace zanto::protection {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Alphabet positions end at 63, so this value cannot be mistaken for one: its two top bits are set
// and theirs are clear.
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> make_decode_table() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t index = 0; index < kAlphabet.size(); ++index) {
        table[static_cast<unsigned char>(kAlphabet[index])] = static_cast<std::uint8_t>(index);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = make_decode_table();

}  // namespace

std::size_t base64url_length(std::size_t byte_count) {
    // Five bytes: 5 / 3 * 4 = 4, plus 2 + 1 = 3, makes 7 characters without padding.
    return byte_count / 3 * 4 + (byte_count % 3 == 0 ? 0 : byte_count % 3 + 1);
}

void append_base64url(std::string& text, std::span<const unsigned char> bytes) {
    const std::size_t start = text.size();
    text.resize(start + base64url_length(bytes.size()));
    // Taken after the resize, which may move the text's storage.
    char* out = text.data() + start;
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3) {
        // The bytes 4D 61 6E form 0x4D616E, which splits into 19, 22, 5 and 46: TWFu.
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[index]) << 16 |
                                    static_cast<std::uint32_t>(bytes[index + 1]) << 8 |
                                    bytes[index + 2];
        *out++ = kAlphabet[group >> 18];
        *out++ = kAlphabet[group >> 12 & 0x3F];
        *out++ = kAlphabet[group >> 6 & 0x3F];
        *out++ = kAlphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - index;
    if (rest == 0) {
        return;
    }
    std::uint32_t group = static_cast<std::uint32_t>(bytes[index]) << 16;
    if (rest == 2) {
        group |= static_cast<std::uint32_t>(bytes[index + 1]) << 8;
    }
    *out++ = kAlphabet[group >> 18];
    *out++ = kAlphabet[group >> 12 & 0x3F];
    if (rest == 2) {
        *out = kAlphabet[group >> 6 & 0x3F];
    }
}

std::string encode_base64url(std::span<const unsigned char> bytes) {
    std::string text;
    append_base64url(text, bytes);
    return text;
}

std::optional<std::size_t> base64url_decoded_size(std::string_view text) {
    const std::size_t rest = text.size() % 4;
    // One character left over carries 6 bits, too few for a byte.
    if (rest == 1) {
        return std::nullopt;
    }
    return text.size() / 4 * 3 + (rest == 0 ? 0 : rest - 1);
}

// `bytes` needs room for base64url_decoded_size(text) bytes, and that size must exist, as a single
// leftover character would make the tail read past the text. On false, `bytes` may already hold
// partial output.
bool decode_base64url_into(std::string_view text, std::span<unsigned char> bytes) {
    const std::size_t rest = text.size() % 4;
    unsigned char* out = bytes.data();
    std::uint32_t invalid = 0;
    std::size_t index = 0;
    for (; index + 4 <= text.size(); index += 4) {
        const std::uint32_t a = kDecodeTable[static_cast<unsigned char>(text[index])];
        const std::uint32_t b = kDecodeTable[static_cast<unsigned char>(text[index + 1])];
        const std::uint32_t c = kDecodeTable[static_cast<unsigned char>(text[index + 2])];
        const std::uint32_t d = kDecodeTable[static_cast<unsigned char>(text[index + 3])];
        // Any character outside the alphabet maps to 0xFF, whose top bits survive the OR.
        invalid |= a | b | c | d;
        const std::uint32_t group = a << 18 | b << 12 | c << 6 | d;
        *out++ = static_cast<unsigned char>(group >> 16);
        *out++ = static_cast<unsigned char>(group >> 8);
        *out++ = static_cast<unsigned char>(group);
    }
    if (rest != 0) {
        const std::uint32_t a = kDecodeTable[static_cast<unsigned char>(text[index])];
        const std::uint32_t b = kDecodeTable[static_cast<unsigned char>(text[index + 1])];
        const std::uint32_t c =
            rest == 3 ? kDecodeTable[static_cast<unsigned char>(text[index + 2])] : 0;
        invalid |= a | b | c;
        // TQ gives 0x4D0000: byte 4D and a leftover of 0. TR gives 0x4D1000, whose leftover 0x1000
        // makes it invalid, though its first byte is the same.
        const std::uint32_t group = a << 18 | b << 12 | c << 6;
        *out++ = static_cast<unsigned char>(group >> 16);
        // The bits past the last whole byte must be zero; otherwise two texts would decode alike.
        const std::uint32_t leftover = rest == 2 ? group & 0xFFFF : group & 0xFF;
        if (rest == 3) {
            *out = static_cast<unsigned char>(group >> 8);
        }
        invalid |= leftover == 0 ? 0 : kNotInAlphabet;
    }
    return (invalid & 0xC0) == 0;
}

std::optional<SecretBytes> decode_base64url(std::string_view text) {
    const auto size = base64url_decoded_size(text);
    if (!size) {
        return std::nullopt;
    }
    SecretBytes bytes(*size);
    if (!decode_base64url_into(text, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace zanto::protection
