#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "protection/envelope_format.h"
#include "protection/random_bytes.h"
#include "protection/sealing.h"

// Building and opening encrypted backup and portable files. Each operation derives the file's
// key from the password, stands alone and may run on any thread; none applies a password rule or
// a size limit (the commands do). Every failure is one German sentence for the page.
namespace zanto::protection {

inline constexpr std::string_view kInvalidPortableType =
    "Der Typ der portablen Datei ist ungültig.";

// The backup envelope of `payload`.
core::Result<std::string> encrypt_backup_envelope(std::string_view payload,
                                                  std::span<const unsigned char> password,
                                                  std::string_view app_version,
                                                  std::string_view created_at);

// The text a backup envelope holds, opened in the envelope's own text: a backup of 200 MiB is
// never held beside its envelope.
core::Result<std::string> decrypt_backup_envelope(std::string envelope_text,
                                                  std::span<const unsigned char> password);

// The portable envelope of `payload`; `content_type` must be "lore" or "profile".
core::Result<std::string> encrypt_portable_envelope(std::string_view payload,
                                                    std::span<const unsigned char> password,
                                                    std::string_view content_type,
                                                    std::string_view app_version,
                                                    std::string_view created_at);

// The text a portable envelope of `expected_content_type` holds.
core::Result<std::string> decrypt_portable_envelope(std::string_view envelope_text,
                                                    std::span<const unsigned char> password,
                                                    std::string_view expected_content_type);

// What a new envelope says besides its sealed content.
struct EnvelopeContent {
    std::string_view payload;
    std::string_view app_version;
    std::string_view created_at;
};

// The random parts of a sealing and the iteration count. New files draw fresh ones and use
// 600000 iterations; only known-answer checks choose them.
struct EnvelopeSeal {
    Salt salt{};
    Nonce nonce{};
    std::uint32_t iterations = 0;
};

core::Result<std::string> seal_envelope(const EnvelopeKind& kind, const EnvelopeContent& content,
                                        std::span<const unsigned char> password,
                                        const EnvelopeSeal& seal);

}  // namespace zanto::protection
