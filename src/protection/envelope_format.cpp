/*
 * Writes an envelope as JSON text by hand, appending to a single string, so that member order,
 * indentation and line breaks are fixed here and not by a JSON library. write_envelope() sets the
 * order and the braces; the member helpers write one whole line each and must be told which member
 * closes its object. envelope_associated_data() builds the separate text that ties the sealed
 * content to the envelope's kind.
 */
#include "protection/envelope_format.h"

#include "protection/base64url.h"

namespace zanto::protection {
namespace {

// JSON's escapes for the quotation mark, the reverse solidus and the control characters, the
// short forms where JSON has one; every other character goes out as its UTF-8 bytes.
void append_json_string(std::string& text, std::string_view value) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    text += '"';
    for (const char character : value) {
        switch (character) {
            case '"':
                text += "\\\"";
                break;
            case '\\':
                text += "\\\\";
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default: {
                // Plain char may be signed, and the bytes of a UTF-8 letter would then be negative
                // and pass for control characters. As unsigned, 0xC3 is 195 and goes out
                // unchanged, while 0x1F is escaped with the digits 1 and f.
                const auto byte = static_cast<unsigned char>(character);
                if (byte < 0x20) {
                    text += "\\u00";
                    text += kHexDigits[byte >> 4];
                    text += kHexDigits[byte & 0xF];
                } else {
                    text += character;
                }
            }
        }
    }
    text += '"';
}

void append_key(std::string& text, int level, std::string_view key) {
    text.append(static_cast<std::size_t>(level) * 2, ' ');
    append_json_string(text, key);
    text += ": ";
}

void append_string_member(std::string& text, int level, std::string_view key,
                          std::string_view value, bool last = false) {
    append_key(text, level, key);
    append_json_string(text, value);
    // JSON allows no comma after the final member of an object.
    text += last ? "\n" : ",\n";
}

// Always ends in a comma, so a number written this way cannot be the last member of its object.
void append_number_member(std::string& text, int level, std::string_view key, std::uint32_t value) {
    append_key(text, level, key);
    text += std::to_string(value);
    text += ",\n";
}

// Base64 needs no escapes, so it goes straight into the text without a copy of its own.
void append_base64_member(std::string& text, int level, std::string_view key,
                          std::span<const unsigned char> bytes, bool last = false) {
    append_key(text, level, key);
    text += '"';
    append_base64url(text, bytes);
    text += last ? "\"\n" : "\",\n";
}

// Room for the Base64 texts and the short members; the caller's two texts are the unknown part.
std::size_t expected_size(const NewEnvelope& envelope) {
    constexpr std::size_t kFixedParts = 512;
    // Only a reservation: a longer result, as when the caller's texts need many escapes, still
    // comes out right after the string grows. The content type has no term of its own and counts
    // towards the fixed parts.
    return kFixedParts + envelope.app_version.size() + envelope.created_at.size() +
           base64url_length(envelope.salt.size()) + base64url_length(envelope.nonce.size()) +
           base64url_length(envelope.sealed.size());
}

}  // namespace

std::string envelope_associated_data(const EnvelopeKind& kind) {
    std::string data(kind.format_tag());
    // Content type "lore" gives "zanto-encrypted-portable:lore". The seal covers these bytes, so a
    // change to them would keep envelopes already written from opening.
    if (kind.content_type) {
        data += ':';
        data += *kind.content_type;
    }
    return data;
}

std::string write_envelope(const NewEnvelope& envelope) {
    std::string text;
    text.reserve(expected_size(envelope));
    text += "{\n";
    append_string_member(text, 1, "format", envelope.kind.format_tag());
    append_number_member(text, 1, "formatVersion", kEnvelopeFormatVersion);
    if (envelope.kind.content_type) {
        append_string_member(text, 1, "contentType", *envelope.kind.content_type);
    }
    append_string_member(text, 1, "appVersion", envelope.app_version);
    append_string_member(text, 1, "createdAt", envelope.created_at);
    text += "  \"kdf\": {\n";
    append_string_member(text, 2, "algorithm", kEnvelopeKdfAlgorithm);
    append_number_member(text, 2, "iterations", envelope.iterations);
    append_base64_member(text, 2, "salt", envelope.salt, true);
    text += "  },\n";
    text += "  \"cipher\": {\n";
    append_string_member(text, 2, "algorithm", kEnvelopeCipherAlgorithm);
    append_base64_member(text, 2, "nonce", envelope.nonce);
    append_base64_member(text, 2, "ciphertext", envelope.sealed, true);
    text += "  }\n";
    text += "}";
    return text;
}

}  // namespace zanto::protection
