// ZANTO against material made by another implementation (see tests/fixtures/protection): the key
// derivation, the sealed value form and both configuration formats must match it byte for byte.

#include <gtest/gtest.h>

#include "command_harness.h"
#include "protection/base64url.h"
#include "protection/key_material.h"
#include "protection/key_wrapping.h"
#include "protection/password_key.h"
#include "protection/protected_value.h"
#include "protection/security_config.h"
#include "protection_fixtures.h"

namespace zanto::protection {
namespace {

using testing::known_answers;

// Writes two lowercase digits per byte, high half first, so 0x0f becomes "0f". The fixture's keys
// must be lowercase too, as they are compared as text.
std::string hex_of(std::span<const unsigned char> bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

// Fixture keys are read by the same decoder as unwrapped keys, so they must have the same Base64
// form and length.
SecretKey key_from(const std::string& text) {
    return std::move(decode_data_key(text)).value();
}

// Secret, salt and iteration count all come from the vector, so this checks the derivation apart
// from the count used for new keys.
TEST(KnownAnswers, DerivesThePublishedPbkdf2Keys) {
    for (const auto& vector : known_answers().at("pbkdf2")) {
        const std::string secret = vector.at("secret");
        const std::string salt = vector.at("salt");
        const auto key =
            derive_password_key(bytes_of(secret), bytes_of(salt), vector.at("iterations"));
        ASSERT_TRUE(key) << key.error();
        EXPECT_EQ(hex_of(key->bytes()), vector.at("key")) << vector;
    }
}

// With the nonce given, sealing is repeatable and the whole text can be compared.
// encrypt_protected_value takes no nonce, so the test calls seal_protected_value directly.
TEST(KnownAnswers, SealsAFixedNonceToTheFixedProtectedValueAndOpensIt) {
    const auto& vector = known_answers().at("sealedValue");
    const SecretKey key = key_from(vector.at("key"));
    const auto nonce_bytes = decode_base64url(vector.at("nonce").get<std::string>());
    Nonce nonce{};
    // The bounds come from the decoded text, so the fixture's nonce must fit into Nonce.
    std::copy(nonce_bytes->begin(), nonce_bytes->end(), nonce.begin());
    const std::string associated_data = vector.at("associatedData");
    const std::string plaintext = vector.at("plaintext");

    const auto sealed =
        seal_protected_value(key, nonce, bytes_of(associated_data), bytes_of(plaintext));
    ASSERT_TRUE(sealed) << sealed.error();
    EXPECT_EQ(*sealed, vector.at("protectedValue"));

    // Opens the fixture's text rather than `sealed`, so that opening is tested against the other
    // implementation's output.
    const auto opened = decrypt_protected_value(key, bytes_of(associated_data),
                                                vector.at("protectedValue").get<std::string>());
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(std::string(opened->begin(), opened->end()), plaintext);
}

class StoredFormat : public ::testing::TestWithParam<const char*> {};

// Runs the whole path for one format: store the row, load it, unlock with the password, then open
// a stored value with the resulting key.
TEST_P(StoredFormat, UnlocksToTheExpectedDataKeyAndOpensTheStoredValue) {
    const auto& fixture = known_answers().at(GetParam());
    testing::CommandHarness harness;
    auto connection = harness.open_database();
    testing::install_protected_store(*connection, fixture);

    const auto config = load_security_config(*connection);
    // Loading can fail in two ways, with an error or without a row, and the message tells them
    // apart.
    ASSERT_TRUE(config && *config) << (config ? "no row" : config.error());
    const std::string password = fixture.at("password");
    const auto data_key = unlock_with_password(bytes_of(password), **config);
    ASSERT_TRUE(data_key) << data_key.error();
    // For format1 this is the password-derived key itself, for format2 the key taken out of the
    // wrap.
    EXPECT_EQ(encode_base64url(data_key->bytes()), fixture.at("dataKey"));

    const auto& chats = fixture.at("values").at("holma_rp_chats");
    // The value's name is also its associated data, so the text opens only under the name it was
    // sealed with.
    const auto opened = decrypt_protected_value(*data_key, bytes_of("holma_rp_chats"),
                                                chats.at("stored").get<std::string>());
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(std::string(opened->begin(), opened->end()), chats.at("plain"));
}

// Each parameter is both the fixture's key in the known answers and the test's argument.
INSTANTIATE_TEST_SUITE_P(Formats, StoredFormat, ::testing::Values("format1", "format2"));

}  // namespace
}  // namespace zanto::protection
