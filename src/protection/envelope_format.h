#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The two encrypted file envelopes: a database backup and a portable file (one profile or one
// lore entry), each a JSON object that carries its content sealed under a password of its own.
namespace zanto::protection {

inline constexpr std::string_view kBackupFormatTag = "zanto-encrypted-backup";
inline constexpr std::string_view kPortableFormatTag = "zanto-encrypted-portable";
inline constexpr std::uint32_t kEnvelopeFormatVersion = 1;
inline constexpr std::string_view kEnvelopeKdfAlgorithm = "PBKDF2-HMAC-SHA-256";
inline constexpr std::string_view kEnvelopeCipherAlgorithm = "AES-256-GCM";

// The iteration counts a file may name; anything else is refused before a key is derived.
inline constexpr std::uint32_t kFewestEnvelopeIterations = 100'000;
inline constexpr std::uint32_t kMostEnvelopeIterations = 2'000'000;

// A portable file has a content type, a backup has none.
struct EnvelopeKind {
    std::optional<std::string_view> content_type;

    static EnvelopeKind backup() { return {}; }
    static EnvelopeKind portable(std::string_view type) { return {type}; }
    bool is_portable() const { return content_type.has_value(); }
    std::string_view format_tag() const {
        return is_portable() ? kPortableFormatTag : kBackupFormatTag;
    }
};

// What the seal authenticates besides the content: the backup's format tag, or the portable tag,
// ":" and the content type, so a lore file never opens as a profile and the other way round.
std::string envelope_associated_data(const EnvelopeKind& kind);

// What an envelope holds, its texts as they stand in the file.
struct EnvelopeFields {
    std::string_view format;
    std::uint32_t format_version = 0;
    // Read from portable files only.
    std::string_view content_type;
    std::string_view app_version;
    std::string_view created_at;
    std::string_view kdf_algorithm;
    std::uint32_t iterations = 0;
    std::string_view salt;
    std::string_view cipher_algorithm;
    std::string_view nonce;
    std::string_view ciphertext;
};

// What a new envelope is built from: the caller's two informational texts and the sealing's
// bytes, which are written in Base64.
struct NewEnvelope {
    EnvelopeKind kind;
    std::string_view app_version;
    std::string_view created_at;
    std::uint32_t iterations = 0;
    std::span<const unsigned char> salt;
    std::span<const unsigned char> nonce;
    std::span<const unsigned char> sealed;
};

// The envelope's text, byte for byte as every installation writes it: members in their fixed
// order, one to a line, indented by two spaces per level, no line break after the closing brace.
std::string write_envelope(const NewEnvelope& envelope);

}  // namespace zanto::protection
