/*
 * Loads the single row of security_config into a SecurityConfig, or answers with the German text
 * of the first check it fails. load_security_config runs the query and keeps an absent row apart
 * from a faulty one; read_config then takes the columns one by one through unsigned_32,
 * decode_salt and within_stored_bounds. The sealed texts are copied unchecked, so a row that loads
 * can still hold a verifier or wrapped key that does not open.
 */
#include "protection/security_config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "protection/base64url.h"

namespace zanto::protection {
namespace {

// The eleven columns, and the stored types of the three integer ones: a value of another type is
// refused like a number out of range.
constexpr std::string_view kSelectConfig =
    "SELECT format_version, algorithm, salt, iterations, verifier, wrapped_data_key, "
    "recovery_salt, recovery_iterations, recovery_wrapped_key, data_verifier, "
    "windows_unlock_mode, typeof(format_version), typeof(iterations), "
    "typeof(recovery_iterations) FROM security_config WHERE id = 1";

// Each value is a position in the SELECT list of kSelectConfig, counted from 0. The two must
// change together: a column added to only one of them shifts every read after it.
enum Column : int {
    kFormatVersion,
    kAlgorithm,
    kSalt,
    kIterations,
    kVerifier,
    kWrappedDataKey,
    kRecoverySalt,
    kRecoveryIterations,
    kRecoveryWrappedKey,
    kDataVerifier,
    kWindowsUnlockMode,
    kFormatVersionType,
    kIterationsType,
    kRecoveryIterationsType,
};

constexpr std::string_view kInvalidVersion =
    "Die Datenschutzkonfiguration besitzt eine ungültige Version.";
constexpr std::string_view kInvalidDerivation =
    "Die Datenschutzkonfiguration besitzt eine ungültige Passwortableitung.";
constexpr std::string_view kInvalidSalt =
    "Die Datenschutzkonfiguration enthält ein ungültiges Salt.";
constexpr std::string_view kInvalidRecoverySalt =
    "Die Datenschutzkonfiguration enthält ein ungültiges Wiederherstellungs-Salt.";
constexpr std::string_view kInvalidRecoveryDerivation =
    "Die Wiederherstellungskonfiguration besitzt eine ungültige Passwortableitung.";
constexpr std::string_view kInvalidExtended =
    "Die erweiterte Datenschutzkonfiguration ist ungültig.";

// Both ends are allowed: 100000 and 2000000 load, 99999 and 2000001 do not.
constexpr std::uint32_t kMinStoredIterations = 100'000;
constexpr std::uint32_t kMaxStoredIterations = 2'000'000;
constexpr std::array<std::string_view, 3> kWindowsUnlockModes{"off", "hello", "account"};

// Empty unless the column's stored type is integer and its number fits 32 bits unsigned. A NULL, a
// text or 2.5 already fails on the type.
std::optional<std::uint32_t> unsigned_32(const db::Statement& row, Column value, Column type) {
    if (row.column_text(type) != "integer") {
        return std::nullopt;
    }
    const std::string text = row.column_text(value);
    // The wider signed type lets -1 and 4294967296 parse in full, so the range test below refuses
    // them instead of the cast wrapping them.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 ||
        number > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

std::optional<Salt> decode_salt(std::string_view text) {
    const auto bytes = decode_base64url(text);
    // The length must match before the copy, since std::copy does not check that the fixed-size
    // array has room.
    if (!bytes || bytes->size() != Salt().size()) {
        return std::nullopt;
    }
    Salt salt{};
    std::copy(bytes->begin(), bytes->end(), salt.begin());
    return salt;
}

bool within_stored_bounds(std::uint32_t iterations) {
    return iterations >= kMinStoredIterations && iterations <= kMaxStoredIterations;
}

// The checks run in this order; the first that fails names the fault.
core::Result<SecurityConfig> read_config(const db::Statement& row) {
    SecurityConfig config;
    const auto version = unsigned_32(row, kFormatVersion, kFormatVersionType);
    if (!version) {
        return core::fail(std::string(kInvalidVersion));
    }
    const auto iterations = unsigned_32(row, kIterations, kIterationsType);
    if (!iterations) {
        return core::fail(std::string(kInvalidDerivation));
    }
    const auto salt = decode_salt(row.column_text(kSalt));
    if (!salt) {
        return core::fail(std::string(kInvalidSalt));
    }
    config.format_version = *version;
    config.iterations = *iterations;
    config.salt = *salt;
    config.algorithm = row.column_text(kAlgorithm);
    // Judged only once version, count and salt have been read: version 3 with an undecodable salt
    // reports the salt. The algorithm name must match in case too.
    if ((*version != 1 && *version != 2) || config.algorithm != kCipherName ||
        !within_stored_bounds(*iterations)) {
        return core::fail(std::string(kUnsupportedConfiguration));
    }
    const bool format_2 = *version == 2;
    if (format_2) {
        config.recovery_salt = decode_salt(row.column_text(kRecoverySalt));
        if (!config.recovery_salt) {
            return core::fail(std::string(kInvalidRecoverySalt));
        }
    }
    // Read in both formats, but bounded only in format 2: a format 1 row loads with a count of 5
    // and fails with -1.
    const auto recovery_iterations = unsigned_32(row, kRecoveryIterations, kRecoveryIterationsType);
    if (!recovery_iterations) {
        return core::fail(std::string(kInvalidRecoveryDerivation));
    }
    config.recovery_iterations = *recovery_iterations;
    config.windows_unlock_mode = row.column_text(kWindowsUnlockMode);
    if (format_2 && (!within_stored_bounds(*recovery_iterations) ||
                     std::find(kWindowsUnlockModes.begin(), kWindowsUnlockModes.end(),
                               config.windows_unlock_mode) == kWindowsUnlockModes.end())) {
        return core::fail(std::string(kInvalidExtended));
    }
    config.verifier = row.column_text(kVerifier);
    config.wrapped_data_key = row.column_text(kWrappedDataKey);
    config.recovery_wrapped_key = row.column_text(kRecoveryWrappedKey);
    config.data_verifier = row.column_text(kDataVerifier);
    return config;
}

}  // namespace

core::Result<std::optional<SecurityConfig>> load_security_config(db::Connection& connection) {
    TRY_ASSIGN(db::Statement row, connection.prepare(kSelectConfig));
    // A failing prepare or step returns as an error, so a database fault is not taken for a store
    // without protection.
    TRY_ASSIGN(const bool has_row, row.step());
    if (!has_row) {
        return std::optional<SecurityConfig>();
    }
    TRY_ASSIGN(SecurityConfig config, read_config(row));
    return std::optional<SecurityConfig>(std::move(config));
}

}  // namespace zanto::protection
