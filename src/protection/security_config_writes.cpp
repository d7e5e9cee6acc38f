/*
 * Holds the statements that create, rewrite, partly update and delete row 1 of security_config.
 * Salts are written as base64url and counts as decimal text, which is what the loader reads back.
 * Each function prepares its statement, binds what it needs and returns the first failure before
 * anything runs. No transaction is begun here, so a caller that needs one of these changes to
 * stand or fall with other writes has to open it.
 */
#include "protection/security_config_writes.h"

#include <string>

#include "protection/base64url.h"
#include "protection/password_key.h"

namespace zanto::protection {
namespace {

// The numbers are bound as decimal text; the INTEGER columns' affinity stores them as integers.
constexpr std::string_view kInsert =
    "INSERT INTO security_config (id, format_version, algorithm, salt, iterations, verifier, "
    "wrapped_data_key, recovery_salt, recovery_iterations, recovery_wrapped_key, data_verifier, "
    "windows_unlock_mode) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'off')";
// The first ten parameters stand in the same order as in kInsert, which lets bind_material serve
// both statements; the eleventh is the unlock mode. Without a row 1 the UPDATE matches nothing and
// creates nothing.
constexpr std::string_view kRewrite =
    "UPDATE security_config SET format_version = ?, algorithm = ?, salt = ?, iterations = ?, "
    "verifier = ?, wrapped_data_key = ?, recovery_salt = ?, recovery_iterations = ?, "
    "recovery_wrapped_key = ?, data_verifier = ?, windows_unlock_mode = ? WHERE id = 1";

constexpr std::string_view kFormatVersion2 = "2";

// The material's salts and derivation count as the row stores them. Bound texts must outlive the
// statement's run, so they are kept here.
struct EncodedMaterial {
    explicit EncodedMaterial(const PasswordMaterial& material)
        : salt(encode_base64url(material.salt)),
          recovery_salt(encode_base64url(material.recovery.recovery_salt)) {}

    std::string salt;
    std::string recovery_salt;
    // One count for both the password and the recovery derivation. The material must have been
    // derived with this same count, as later unlocks take it from the row, and it must lie within
    // the loader's bounds or the new row will not load.
    std::string iterations = std::to_string(kNewDerivationIterations);
};

// Binds the ten values a format-2 row takes from new material, parameters 1 to 10.
core::Result<void> bind_material(db::Statement& statement, const PasswordMaterial& material,
                                 const EncodedMaterial& encoded) {
    // Parameters count from 1, unlike the loader's columns. The id is a literal in both statements
    // and takes no number.
    TRY(statement.bind_text(1, kFormatVersion2));
    TRY(statement.bind_text(2, kCipherName));
    TRY(statement.bind_text(3, encoded.salt));
    TRY(statement.bind_text(4, encoded.iterations));
    TRY(statement.bind_text(5, material.verifier));
    TRY(statement.bind_text(6, material.wrapped_data_key));
    TRY(statement.bind_text(7, encoded.recovery_salt));
    TRY(statement.bind_text(8, encoded.iterations));
    TRY(statement.bind_text(9, material.recovery.recovery_wrapped_key));
    return statement.bind_text(10, material.data_verifier);
}

}  // namespace

// Selects a constant and checks no column, so a row that load_security_config would refuse still
// counts as existing.
core::Result<bool> security_config_exists(db::Connection& connection) {
    TRY_ASSIGN(db::Statement statement,
               connection.prepare("SELECT 1 FROM security_config WHERE id = 1"));
    return statement.step();
}

core::Result<void> insert_security_config(db::Connection& connection,
                                          const PasswordMaterial& material) {
    // Declared before the statement and so destroyed after it, which keeps the bound texts alive
    // throughout.
    const EncodedMaterial encoded(material);
    TRY_ASSIGN(db::Statement statement, connection.prepare(kInsert));
    TRY(bind_material(statement, material, encoded));
    return statement.run();
}

core::Result<void> rewrite_security_config(db::Connection& connection,
                                           const PasswordMaterial& material,
                                           std::string_view windows_unlock_mode) {
    const EncodedMaterial encoded(material);
    TRY_ASSIGN(db::Statement statement, connection.prepare(kRewrite));
    TRY(bind_material(statement, material, encoded));
    // The mode is not checked here; the loader accepts only "off", "hello" and "account" in format
    // 2.
    TRY(statement.bind_text(11, windows_unlock_mode));
    return statement.run();
}

// The salts and wrapped keys go with the row, so values still sealed at this point could no longer
// be opened from the password. Deleting an absent row is no error.
core::Result<void> delete_security_config(db::Connection& connection) {
    return connection.execute("DELETE FROM security_config WHERE id = 1");
}

// All four columns change in one statement, because the verifier and the wrapped key open only
// with the salt and count they were made with. The wrapped key must hold the same data key as
// before: the recovery side and the sealed values still depend on it.
core::Result<void> rewrite_password_side(db::Connection& connection, const Salt& salt,
                                         std::string_view verifier,
                                         std::string_view wrapped_data_key) {
    const std::string encoded_salt = encode_base64url(salt);
    const std::string iterations = std::to_string(kNewDerivationIterations);
    TRY_ASSIGN(db::Statement statement,
               connection.prepare("UPDATE security_config SET salt = ?, iterations = ?, "
                                  "verifier = ?, wrapped_data_key = ? WHERE id = 1"));
    TRY(statement.bind_text(1, encoded_salt));
    TRY(statement.bind_text(2, iterations));
    TRY(statement.bind_text(3, verifier));
    TRY(statement.bind_text(4, wrapped_data_key));
    return statement.run();
}

// The counterpart for the recovery key: salt, count and wrapped key belong together and must again
// hold the current data key. The recovery key itself is not stored.
core::Result<void> rewrite_recovery_side(db::Connection& connection,
                                         const RecoveryMaterial& recovery) {
    const std::string encoded_salt = encode_base64url(recovery.recovery_salt);
    const std::string iterations = std::to_string(kNewDerivationIterations);
    TRY_ASSIGN(
        db::Statement statement,
        connection.prepare("UPDATE security_config SET recovery_salt = ?, "
                           "recovery_iterations = ?, recovery_wrapped_key = ? WHERE id = 1"));
    TRY(statement.bind_text(1, encoded_salt));
    TRY(statement.bind_text(2, iterations));
    TRY(statement.bind_text(3, recovery.recovery_wrapped_key));
    return statement.run();
}

// Changes the row only; a data key copy in the credential store has to be added or removed
// separately.
core::Result<void> set_windows_unlock_mode(db::Connection& connection, std::string_view mode) {
    TRY_ASSIGN(
        db::Statement statement,
        connection.prepare("UPDATE security_config SET windows_unlock_mode = ? WHERE id = 1"));
    TRY(statement.bind_text(1, mode));
    return statement.run();
}

}  // namespace zanto::protection
