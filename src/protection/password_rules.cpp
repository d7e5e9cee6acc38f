/*
 * Checks password lengths, with a stricter rule for setting a password than for entering one.
 */
#include "protection/password_rules.h"

#include "core/unicode_text.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

constexpr std::size_t kMinNewCharacters = 10;
constexpr std::size_t kMaxNewBytes = 256;
constexpr std::size_t kMaxEnteredBytes = 1024;

constexpr std::string_view kTooShort = "Das Passwort muss mindestens 10 Zeichen lang sein.";
constexpr std::string_view kTooLong = "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein.";

}  // namespace

core::Result<void> check_new_password(std::span<const unsigned char> password) {
    // Arguments arrive as JSON strings, which are always UTF-8.
    if (core::count_scalar_values(text_of(password)).value_or(0) < kMinNewCharacters) {
        return core::fail(std::string(kTooShort));
    }
    // The maximum counts bytes: 128 times ä is 256 bytes and passes, 129 times is 258 and fails.
    if (password.size() > kMaxNewBytes) {
        return core::fail(std::string(kTooLong));
    }
    return core::ok();
}

core::Result<void> check_entered_password(std::span<const unsigned char> password) {
    // The new-password minimum is not applied here; only empty or oversized input is refused.
    if (password.empty() || password.size() > kMaxEnteredBytes) {
        return core::fail(std::string(kInvalidPassword));
    }
    return core::ok();
}

}  // namespace zanto::protection
