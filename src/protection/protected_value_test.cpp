/*
 * Checks the stored text of sealed values: its exact length, the round trip, and the message for
 * each way a text can be damaged. The helpers share one fixed key, so a value from sealed() opens
 * in open_error() unless the text or the associated data was changed.
 */
#include "protection/protected_value.h"

#include <gtest/gtest.h>

#include "protection/base64url.h"

namespace zanto::protection {
namespace {

// Fills all bytes of the key with one value, so equal fills give equal keys.
SecretKey key_of(unsigned char fill) {
    SecretKey key;
    std::fill(key.data(), key.data() + SecretKey::kSize, fill);
    return key;
}

std::string sealed(std::string_view associated_data, std::string_view plaintext) {
    return std::move(
               encrypt_protected_value(key_of(7), bytes_of(associated_data), bytes_of(plaintext)))
        .value();
}

// A well-formed value whose sealed part is `bytes`.
std::string with_sealed_bytes(std::string_view bytes) {
    return "zanto-sec:v1:AAAAAAAAAAAAAAAA:" + encode_base64url(bytes_of(bytes));
}

// Returns the word "opened" on success, which matches none of the expected messages, so a text
// that opens by mistake fails the comparison.
std::string open_error(std::string_view text, std::string_view associated_data = "k") {
    const auto opened = decrypt_protected_value(key_of(7), bytes_of(associated_data), text);
    return opened ? "opened" : opened.error();
}

// Prefix, nonce and colon take 30 characters; the rest is plaintext plus a 16-byte tag in unpadded
// Base64. Zero bytes give 16, so 22 characters and 52 in all; 20 bytes give 36, so 48 and 78; 43
// bytes give 59, so 79 and 109.
TEST(ProtectedValue, HasTheDocumentedLengthAndADifferentNonceEachTime) {
    EXPECT_EQ(sealed("k", "").size(), 52U);
    EXPECT_EQ(sealed("k", "ZANTO-VERIFIER-OK-V1").size(), 78U);
    EXPECT_EQ(sealed("k", std::string(43, 'x')).size(), 109U);
    EXPECT_TRUE(sealed("k", "").starts_with("zanto-sec:v1:"));
    EXPECT_NE(sealed("k", "same text"), sealed("k", "same text"));
}

TEST(ProtectedValue, OpensToThePlaintextIncludingTheEmptyText) {
    for (const std::string& plaintext :
         std::vector<std::string>{"", "Grüße", std::string(100'000, 'x')}) {
        const auto opened =
            decrypt_protected_value(key_of(7), bytes_of("k"), sealed("k", plaintext));
        ASSERT_TRUE(opened) << opened.error();
        EXPECT_EQ(std::string(opened->begin(), opened->end()), plaintext);
    }
}

TEST(ProtectedValue, NamesWhatIsWrongWithAStoredText) {
    const std::string value = sealed("k", "text");
    // The sealed part starts after the prefix, 16 nonce characters and the colon.
    const std::string sealed_part = value.substr(30);
    const std::string nonce_11 =
        "zanto-sec:v1:" + encode_base64url(bytes_of("nnnnnnnnnnn")) + ":" + sealed_part;
    // Index 32 is the third character of the sealed part, which starts at 30. All its bits belong
    // to ciphertext bytes, so changing it really alters the data, and the choice between 'A' and
    // 'B' ensures a change.
    std::string tampered = value;
    tampered[32] = tampered[32] == 'A' ? 'B' : 'A';
    const std::string nonce_13 =
        "zanto-sec:v1:" + encode_base64url(bytes_of("nnnnnnnnnnnnn")) + ":" + sealed_part;
    // The order of checks decides the message: prefix first, then the colon, then nonce and sealed
    // data. The nonces of 11 and 13 bytes sit on either side of the required 12, and the fifteen
    // sealed bytes are one short of a tag.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text", "Ein geschützter Datenwert liegt unverschlüsselt vor."},
        {"zanto-sec:v1", "Ein geschützter Datenwert liegt unverschlüsselt vor."},
        {"ZANTO-SEC:V1:AAAA:BBBB", "Ein geschützter Datenwert liegt unverschlüsselt vor."},
        {"zanto-sec:v1:", "Ein verschlüsselter Datenwert ist unvollständig."},
        {"zanto-sec:v1:AAAAAAAAAAAAAAAA", "Ein verschlüsselter Datenwert ist unvollständig."},
        {nonce_11, "Die verschlüsselten Daten enthalten einen ungültigen Nonce."},
        {nonce_13, "Die verschlüsselten Daten enthalten einen ungültigen Nonce."},
        {value + ":extra", "Die verschlüsselten Daten sind beschädigt."},
        {with_sealed_bytes("fifteen bytes!!"),
         "Passwort falsch oder verschlüsselte Daten beschädigt."},
        {tampered, "Passwort falsch oder verschlüsselte Daten beschädigt."},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(open_error(text), error) << text;
    }
    EXPECT_EQ(open_error(value, "other_key"),
              "Passwort falsch oder verschlüsselte Daten beschädigt.")
        << "a value copied under another key must not open";
    // These two bytes never occur in UTF-8. The value authenticates, so only the text check after
    // decryption can refuse it.
    EXPECT_EQ(open_error(sealed("k", "\xFF\xFE")),
              "Die entschlüsselten App-Daten sind kein gültiger UTF-8-Text.");
}

}  // namespace
}  // namespace zanto::protection
