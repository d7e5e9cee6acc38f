/*
 * Seals a text under a password into an envelope file and opens such files again, for backups and
 * for portable files. Sealing draws a random salt and nonce, derives the key, seals the payload
 * together with data that names the kind of file, and writes the parts out. Opening runs the other
 * way through one shared template: read the members, refuse what can be refused cheaply, derive
 * the key, open the seal, then check the text. The two kinds differ in their EnvelopeKind, their
 * error texts and the function that does the final opening.
 */
#include "protection/file_envelopes.h"

#include "core/unicode_text.h"
#include "protection/base64url.h"
#include "protection/envelope_reader.h"
#include "protection/password_key.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

// The texts that tell a backup and a portable file apart.
struct OpeningTexts {
    std::string_view invalid;
    std::string_view unsupported_format;
    std::string_view unsupported_cipher;
    std::string_view invalid_derivation;
    std::string_view invalid_salt;
    std::string_view not_text;
};

// The texts fill OpeningTexts by position and share one type, so swapping two fields or two lines
// compiles and shows the wrong message. Keep both tables in the order of the struct.
constexpr OpeningTexts kBackupTexts{
    "Die verschlüsselte Sicherungsdatei ist ungültig.",
    "Dieses verschlüsselte Sicherungsformat wird nicht unterstützt.",
    "Die Sicherung verwendet ein nicht unterstütztes Verschlüsselungsverfahren.",
    "Die Sicherung besitzt eine ungültige Passwortableitung.",
    "Die Sicherung enthält ein ungültiges Salt.",
    "Die entschlüsselte Sicherung enthält keinen gültigen Text.",
};

constexpr OpeningTexts kPortableTexts{
    "Die verschlüsselte portable Datei ist ungültig.",
    "Dieses verschlüsselte Dateiformat wird nicht unterstützt.",
    "Die Datei verwendet ein nicht unterstütztes Verschlüsselungsverfahren.",
    "Die Datei besitzt eine ungültige Passwortableitung.",
    "Die Datei enthält ein ungültiges Salt.",
    "Die entschlüsselte Datei enthält keinen gültigen Text.",
};

// Stands outside OpeningTexts because the test behind it is skipped for a kind without a content
// type, as backups are.
constexpr std::string_view kUnexpectedContentType =
    "Die verschlüsselte Datei besitzt nicht den erwarteten Inhaltstyp.";

core::Result<std::string> new_envelope(const EnvelopeKind& kind, const EnvelopeContent& content,
                                       std::span<const unsigned char> password) {
    // A new salt and nonce for each file: AES-GCM loses its protection when one key meets the same
    // nonce twice. The count starts at 0 in EnvelopeSeal, so it has to be set before sealing.
    EnvelopeSeal fresh;
    TRY_ASSIGN(fresh.salt, random_salt());
    TRY(fill_random(fresh.nonce));
    fresh.iterations = kNewDerivationIterations;
    return seal_envelope(kind, content, password, fresh);
}

// Everything about the envelope that can be refused before a key is derived, in the order the
// page's messages are tested.
core::Result<SecretBytes> checked_salt(const EnvelopeFields& fields, const EnvelopeKind& kind,
                                       const OpeningTexts& texts) {
    if (fields.format != kind.format_tag() || fields.format_version != kEnvelopeFormatVersion) {
        return core::fail(std::string(texts.unsupported_format));
    }
    // A "lore" file opened as "profile" stops here, before the slow derivation. A file whose
    // contentType was edited to match passes, but then fails at the seal, because the kind is part
    // of the associated data.
    if (kind.content_type && fields.content_type != *kind.content_type) {
        return core::fail(std::string(kUnexpectedContentType));
    }
    if (fields.kdf_algorithm != kEnvelopeKdfAlgorithm ||
        fields.cipher_algorithm != kEnvelopeCipherAlgorithm) {
        return core::fail(std::string(texts.unsupported_cipher));
    }
    // Both ends are allowed. The count comes from the file and nothing has authenticated it yet,
    // so the upper bound limits how much work a file can demand.
    if (fields.iterations < kFewestEnvelopeIterations ||
        fields.iterations > kMostEnvelopeIterations) {
        return core::fail(std::string(texts.invalid_derivation));
    }
    // The length is compared as well as the alphabet: a well-formed text of 15 or 17 bytes is
    // refused like one with padding.
    auto salt = decode_base64url(fields.salt);
    if (!salt || salt->size() != Salt().size()) {
        return core::fail(std::string(texts.invalid_salt));
    }
    return std::move(*salt);
}

// Opens the envelope's sealed content with `open_sealed(key, associated data, nonce text, sealed
// text)`.
template <class OpenSealed>
core::Result<std::string> open_envelope(std::string_view envelope_text,
                                        std::span<const unsigned char> password,
                                        const EnvelopeKind& kind, const OpeningTexts& texts,
                                        OpenSealed&& open_sealed) {
    const auto envelope = read_envelope(envelope_text, kind);
    // Whatever the reader disliked, the page gets the same text; the reason is not passed on.
    if (!envelope) {
        return core::fail(std::string(texts.invalid));
    }
    const EnvelopeFields& fields = envelope->fields;
    TRY_ASSIGN(const SecretBytes salt, checked_salt(fields, kind, texts));
    // The key wipes itself on every way out of this function.
    TRY_ASSIGN(const SecretKey key, derive_password_key(password, salt, fields.iterations));
    // Opened into the text that is answered, without a copy out of a wiped buffer.
    TRY_ASSIGN(std::string plaintext, open_sealed(key, bytes_of(envelope_associated_data(kind)),
                                                  fields.nonce, fields.ciphertext));
    // An intact seal proves the password and the bytes, not that they are text, so this comes
    // last.
    if (!core::is_valid_utf8(plaintext)) {
        // A std::string frees its buffer without clearing it, so the refused plaintext is
        // overwritten first.
        wipe_memory(plaintext.data(), plaintext.size());
        return core::fail(std::string(texts.not_text));
    }
    return plaintext;
}

// The comparison is exact: "Lore" and "lore " are refused.
core::Result<void> check_portable_type(std::string_view content_type) {
    if (content_type != "lore" && content_type != "profile") {
        return core::fail(std::string(kInvalidPortableType));
    }
    return core::ok();
}

}  // namespace

// The same arguments give the same file, which lets the tests compare whole files. The count is
// passed on as given, so a caller must stay within the bounds of checked_salt for the file to open
// again.
core::Result<std::string> seal_envelope(const EnvelopeKind& kind, const EnvelopeContent& content,
                                        std::span<const unsigned char> password,
                                        const EnvelopeSeal& seal) {
    // The key wipes itself on every way out of this function.
    TRY_ASSIGN(const SecretKey key, derive_password_key(password, seal.salt, seal.iterations));
    // Qualified because the parameter `seal` hides the function of that name. The version and
    // creation time are not in the associated data, so editing them does not break the seal.
    TRY_ASSIGN(const std::vector<unsigned char> sealed,
               protection::seal(key, seal.nonce, bytes_of(envelope_associated_data(kind)),
                                bytes_of(content.payload)));
    // Salt, nonce and count are written beside the sealed text, since the opener needs them to
    // derive the same key.
    return write_envelope({.kind = kind,
                           .app_version = content.app_version,
                           .created_at = content.created_at,
                           .iterations = seal.iterations,
                           .salt = seal.salt,
                           .nonce = seal.nonce,
                           .sealed = sealed});
}

core::Result<std::string> encrypt_backup_envelope(std::string_view payload,
                                                  std::span<const unsigned char> password,
                                                  std::string_view app_version,
                                                  std::string_view created_at) {
    return new_envelope(EnvelopeKind::backup(), {payload, app_version, created_at}, password);
}

// Takes the text by value because its buffer is used up; a caller that has no further use for the
// envelope should move it in.
core::Result<std::string> decrypt_backup_envelope(std::string envelope_text,
                                                  std::span<const unsigned char> password) {
    // The envelope's members are read where they stand in its text; the plaintext then takes the
    // text's place once the key is derived.
    const std::string_view text = envelope_text;
    return open_envelope(
        text, password, EnvelopeKind::backup(), kBackupTexts,
        [&envelope_text](const SecretKey& key, std::span<const unsigned char> associated_data,
                         std::string_view nonce, std::string_view sealed) {
            // `nonce` and `sealed` may point into the string given away here, so nothing may read
            // the envelope's members after this call.
            return open_sealed_text_in_place(key, associated_data, nonce, sealed,
                                             std::move(envelope_text));
        });
}

core::Result<std::string> encrypt_portable_envelope(std::string_view payload,
                                                    std::span<const unsigned char> password,
                                                    std::string_view content_type,
                                                    std::string_view app_version,
                                                    std::string_view created_at) {
    // Tested before any randomness is drawn or a key derived.
    TRY(check_portable_type(content_type));
    return new_envelope(EnvelopeKind::portable(content_type), {payload, app_version, created_at},
                        password);
}

core::Result<std::string> decrypt_portable_envelope(std::string_view envelope_text,
                                                    std::span<const unsigned char> password,
                                                    std::string_view expected_content_type) {
    // The envelope is only a view here, so the plaintext gets a string of its own.
    return open_envelope(envelope_text, password, EnvelopeKind::portable(expected_content_type),
                         kPortableTexts, open_sealed_text);
}

}  // namespace zanto::protection
