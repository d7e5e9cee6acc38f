/*
 * Tests the password length rules and the way from new key material back to the data key. The
 * unlock tests start from a known format-2 fixture, change its password or single row fields, and
 * expect the message of the check that fails first. Rows from fixtures pass through a database,
 * while the round-trip test fills its configuration by hand.
 */
#include "protection/key_material.h"

#include <gtest/gtest.h>

#include "command_harness.h"
#include "protection/base64url.h"
#include "protection/key_wrapping.h"
#include "protection/password_key.h"
#include "protection/password_rules.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"
#include "protection_fixtures.h"

namespace zanto::protection {
namespace {

using core::Json;

// An empty string stands for an accepted password, so one comparison covers both outcomes.
std::string new_password_error(const std::string& password) {
    const auto checked = check_new_password(bytes_of(password));
    return checked ? "" : checked.error();
}

TEST(PasswordRules, CountsCharactersForTheMinimumAndBytesForTheMaximum) {
    EXPECT_EQ(new_password_error("123456789"),
              "Das Passwort muss mindestens 10 Zeichen lang sein.");
    EXPECT_EQ(new_password_error("äöüäöüäöü"), "Das Passwort muss mindestens 10 Zeichen lang sein.")
        << "nine characters in eighteen bytes";
    EXPECT_EQ(new_password_error("1234567890"), "");
    EXPECT_EQ(new_password_error("äöüäöüäöüä"), "") << "ten characters in twenty bytes";
    EXPECT_EQ(new_password_error(std::string(256, 'a')), "");
    EXPECT_EQ(new_password_error(std::string(257, 'a')),
              "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein.");
    // 129 + 64 + 2 + 60 makes 255 characters, but each ä takes two bytes, so the size is 129 + 64
    // + 4 + 60 = 257, one over the limit.
    EXPECT_EQ(new_password_error(std::string(129, 'a') + std::string(64, ' ') + "ää" +
                                 std::string(60, 'b')),
              "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein.")
        << "255 characters in 257 bytes";

    // Entered passwords have only byte bounds: one character passes here although a new password
    // needs ten.
    for (const auto& [password, valid] :
         std::vector<std::pair<std::string, bool>>{{"", false},
                                                   {"x", true},
                                                   {std::string(1024, 'x'), true},
                                                   {std::string(1025, 'x'), false}}) {
        EXPECT_EQ(check_entered_password(bytes_of(password)).has_value(), valid) << password.size();
    }
}

// Stores the fixture in a harness database and reads it back, so the row also goes through
// load_security_config. The first value() opens the Result, the second the optional row, which
// must exist.
SecurityConfig config_of(const Json& fixture) {
    testing::CommandHarness harness;
    auto connection = harness.open_database();
    testing::install_protected_store(*connection, fixture);
    return std::move(load_security_config(*connection)).value().value();
}

TEST(KeyMaterial, NewMaterialOpensWithThePasswordAndTheRecoveryKey) {
    const SecretKey data_key = std::move(random_data_key()).value();
    const auto material = make_password_material(data_key, bytes_of("ein gutes Passwort"));
    ASSERT_TRUE(material) << material.error();

    SecurityConfig config;
    config.format_version = 2;
    config.salt = material->salt;
    // Must equal kNewDerivationIterations, with which the material was made. Another count derives
    // another key, and the verifier would refuse it.
    config.iterations = 600'000;
    config.verifier = material->verifier;
    config.wrapped_data_key = material->wrapped_data_key;
    config.data_verifier = material->data_verifier;
    const auto unlocked = unlock_with_password(bytes_of("ein gutes Passwort"), config);
    ASSERT_TRUE(unlocked) << unlocked.error();
    EXPECT_EQ(encode_base64url(unlocked->bytes()), encode_base64url(data_key.bytes()));

    // The recovery side is opened by its separate steps. It needs its own salt and the recovery
    // label; the password's salt or label would not open this wrap.
    const auto& recovery = material->recovery;
    const auto derived =
        derive_password_key(recovery.recovery_key, recovery.recovery_salt, 600'000);
    const auto recovered =
        unwrap_data_key(*derived, kRecoveryWrapLabel, recovery.recovery_wrapped_key);
    ASSERT_TRUE(recovered) << recovered.error();
    EXPECT_EQ(encode_base64url(recovered->bytes()), encode_base64url(data_key.bytes()));
}

// `changes` is a JSON object laid over the fixture's row, and "{}" leaves the row as it is.
struct UnlockFailureCase {
    const char* password;
    const char* changes;
    const char* error;
};

class UnlockWithPassword : public ::testing::TestWithParam<UnlockFailureCase> {};

TEST_P(UnlockWithPassword, NamesWhichCheckFailed) {
    Json fixture = testing::known_answers().at("format2");
    // Replaces only the fields named in the case, and has to happen before config_of writes the
    // row.
    fixture["row"].update(Json::parse(GetParam().changes));
    const auto unlocked = unlock_with_password(bytes_of(GetParam().password), config_of(fixture));
    ASSERT_FALSE(unlocked);
    EXPECT_EQ(unlocked.error(), GetParam().error);
}

// The first password lacks its last letter. A changed iteration count also ends at the password
// verifier, because the right password then derives a different key. The empty wrap gets past that
// verifier and fails at unwrapping, hence the longer message.
INSTANTIATE_TEST_SUITE_P(
    Failures, UnlockWithPassword,
    ::testing::Values(
        UnlockFailureCase{"Korrekt Pferd Batteri", "{}", "Das eingegebene Passwort ist falsch."},
        UnlockFailureCase{"Korrekt Pferd Batterie", R"({"verifier": "damaged"})",
                          "Das eingegebene Passwort ist falsch."},
        UnlockFailureCase{"Korrekt Pferd Batterie", R"({"wrapped_data_key": ""})",
                          "Das eingegebene Passwort ist falsch oder die Schlüsselhülle ist "
                          "beschädigt."},
        UnlockFailureCase{"Korrekt Pferd Batterie", R"({"iterations": 100001})",
                          "Das eingegebene Passwort ist falsch."}));

TEST(UnlockWithPasswordForeignKey, RefusesADataKeyThatDoesNotFitTheStore) {
    // A verifier sealed under the format-1 fixture's key, which is another store's.
    Json fixture = testing::known_answers().at("format2");
    // The password verifier and the wrap stay intact, so unlocking gets as far as the last check
    // and fails only there.
    fixture["row"]["data_verifier"] =
        testing::known_answers().at("format1").at("row").at("verifier");
    const auto unlocked =
        unlock_with_password(bytes_of("Korrekt Pferd Batterie"), config_of(fixture));
    ASSERT_FALSE(unlocked);
    EXPECT_EQ(unlocked.error(),
              "Der entschlüsselte Datenschlüssel passt nicht zu dieser Datenbank.");
}

}  // namespace
}  // namespace zanto::protection
