/*
 * Checks load_security_config against rows built from known-answer fixtures. The parameterised
 * test overlays a few changed columns on a valid row and compares the loader's answer with the
 * expected text, which pins both the limits of each check and the order in which the checks run.
 * Two further tests cover the values of a loaded row and a database without one.
 */
#include "protection/security_config.h"

#include <gtest/gtest.h>

#include "command_harness.h"
#include "protection_fixtures.h"

namespace zanto::protection {
namespace {

using core::Json;

// One row to load: a fixture, the columns to change in it and the answer expected.
struct ConfigCase {
    const char* format;
    // Columns that differ from the fixture's row.
    const char* changes;
    // The loader's error, or "" when the row loads.
    const char* error;
};

// The loader keeps most of its texts in an unnamed namespace, so they are repeated here; a
// reworded message must be changed in both places.
constexpr const char* kVersion = "Die Datenschutzkonfiguration besitzt eine ungültige Version.";
constexpr const char* kDerivation =
    "Die Datenschutzkonfiguration besitzt eine ungültige Passwortableitung.";
constexpr const char* kSalt = "Die Datenschutzkonfiguration enthält ein ungültiges Salt.";
constexpr const char* kUnsupported =
    "Die Datenschutzkonfiguration wird von dieser ZANTO-Version nicht unterstützt.";
constexpr const char* kRecoverySalt =
    "Die Datenschutzkonfiguration enthält ein ungültiges Wiederherstellungs-Salt.";
constexpr const char* kRecoveryDerivation =
    "Die Wiederherstellungskonfiguration besitzt eine ungültige Passwortableitung.";
constexpr const char* kExtended = "Die erweiterte Datenschutzkonfiguration ist ungültig.";

class LoadSecurityConfig : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(LoadSecurityConfig, ChecksTheRowInOrder) {
    // A copy of the fixture, so that the update below does not leak into the cases that follow.
    Json fixture = testing::known_answers().at(GetParam().format);
    fixture["row"].update(Json::parse(GetParam().changes));
    testing::CommandHarness harness;
    auto connection = harness.open_database();
    testing::install_protected_store(*connection, fixture);

    const auto config = load_security_config(*connection);
    // A case that loads must also hold a configuration: success alone could mean that no row was
    // found.
    if (*GetParam().error == '\0') {
        ASSERT_TRUE(config) << config.error();
        EXPECT_TRUE(config->has_value());
    } else {
        ASSERT_FALSE(config);
        EXPECT_EQ(config.error(), GetParam().error);
    }
}

// Cases with two faults fix the order: a bad version together with a bad count must report the
// version. The limits are tried on both sides, 2000000 and 100000 loading, 2000001 and 99999
// failing. SQLite's INTEGER affinity keeps "zwei" as text and 2.5 as a real, so these fail on the
// type, while 4294967296 is an integer and fails on the range, one above the 32-bit maximum. Of
// the two bad salts one carries padding and the other, with 20 characters, decodes to 15 bytes.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadSecurityConfig,
    ::testing::Values(
        ConfigCase{"format2", "{}", ""}, ConfigCase{"format1", "{}", ""},
        ConfigCase{"format2", R"({"iterations": 2000000, "recovery_iterations": 100000})", ""},
        ConfigCase{"format2", R"({"format_version": -1})", kVersion},
        ConfigCase{"format2", R"({"format_version": 4294967296})", kVersion},
        ConfigCase{"format2", R"({"format_version": "zwei"})", kVersion},
        ConfigCase{"format2", R"({"format_version": 2.5})", kVersion},
        ConfigCase{"format2", R"({"format_version": 3})", kUnsupported},
        ConfigCase{"format2", R"({"format_version": 0})", kUnsupported},
        ConfigCase{"format2", R"({"iterations": -1})", kDerivation},
        ConfigCase{"format2", R"({"iterations": 99999})", kUnsupported},
        ConfigCase{"format2", R"({"iterations": 2000001})", kUnsupported},
        ConfigCase{"format2", R"({"algorithm": "aes-256-gcm"})", kUnsupported},
        ConfigCase{"format2", R"({"salt": "eJpfQqgwX_8XvRtfI0Jj5w=="})", kSalt},
        ConfigCase{"format2", R"({"salt": "eJpfQqgwX_8XvRtfI0Jj"})", kSalt},
        ConfigCase{"format2", R"({"format_version": -1, "iterations": -1})", kVersion},
        ConfigCase{"format2", R"({"iterations": -1, "salt": ""})", kDerivation},
        ConfigCase{"format2", R"({"salt": "", "format_version": 3})", kSalt},
        ConfigCase{"format2", R"({"recovery_salt": ""})", kRecoverySalt},
        ConfigCase{"format2", R"({"recovery_iterations": -1})", kRecoveryDerivation},
        ConfigCase{"format2", R"({"recovery_iterations": 99999})", kExtended},
        ConfigCase{"format2", R"({"windows_unlock_mode": "Hello"})", kExtended},
        ConfigCase{"format2", R"({"recovery_salt": "", "recovery_iterations": -1})", kRecoverySalt},
        // Format 1 has no recovery key and no Windows unlock: those columns are not checked,
        // but for the recovery count's type.
        ConfigCase{"format1", R"({"windows_unlock_mode": "anything", "recovery_salt": "x"})", ""},
        ConfigCase{"format1", R"({"recovery_iterations": 5})", ""},
        ConfigCase{"format1", R"({"recovery_iterations": -1})", kRecoveryDerivation}));

TEST(LoadSecurityConfigRecord, ReadsEveryColumn) {
    const Json& fixture = testing::known_answers().at("format2");
    testing::CommandHarness harness;
    auto connection = harness.open_database();
    testing::install_protected_store(*connection, fixture);
    // Unwraps twice, first the result and then the optional, so the test cannot go on without a
    // loaded row.
    const auto config = std::move(load_security_config(*connection)).value().value();
    const Json& row = fixture.at("row");
    EXPECT_EQ(config.format_version, 2U);
    EXPECT_EQ(config.algorithm, "AES-256-GCM");
    EXPECT_EQ(config.iterations, 100000U);
    EXPECT_EQ(config.verifier, row.at("verifier"));
    EXPECT_EQ(config.wrapped_data_key, row.at("wrapped_data_key"));
    EXPECT_TRUE(config.recovery_salt.has_value());
    EXPECT_EQ(config.recovery_iterations, 100000U);
    EXPECT_EQ(config.recovery_wrapped_key, row.at("recovery_wrapped_key"));
    EXPECT_EQ(config.data_verifier, row.at("data_verifier"));
    EXPECT_EQ(config.windows_unlock_mode, "off");
}

// The result succeeds while the optional inside it is empty; callers have to test both levels.
TEST(LoadSecurityConfigRecord, AnswersNoConfigurationWithoutARow) {
    testing::CommandHarness harness;
    auto connection = harness.open_database();
    const auto config = load_security_config(*connection);
    ASSERT_TRUE(config) << config.error();
    EXPECT_FALSE(config->has_value());
}

}  // namespace
}  // namespace zanto::protection
