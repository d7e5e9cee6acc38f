/*
 * Checks that generated keys pass validation, that surrounding white space is dropped, and that
 * each kind of malformed key gets its own error text.
 */
#include "protection/recovery_key.h"

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

constexpr std::string_view kValid = "ZANTO-RK2-AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8";

TEST(RecoveryKey, GeneratesANewValidKeyEachTime) {
    const auto first = generate_recovery_key();
    const auto second = generate_recovery_key();
    ASSERT_TRUE(first && second);
    const std::string text(first->begin(), first->end());
    // The 10 characters of the prefix and 43 for 32 bytes: 256 bits at 6 bits each, rounded up,
    // without padding.
    EXPECT_EQ(text.size(), 53U);
    EXPECT_TRUE(validate_recovery_key(text)) << text;
    EXPECT_NE(*first, *second);
}

TEST(RecoveryKey, AcceptsAPastedKeyWithWhiteSpaceAround) {
    for (const std::string& pasted : {std::string(kValid), "  " + std::string(kValid) + "\n",
                                      "\t" + std::string(kValid) + "\r\n"}) {
        const auto trimmed = validate_recovery_key(pasted);
        ASSERT_TRUE(trimmed) << trimmed.error();
        EXPECT_EQ(*trimmed, kValid);
    }
}

TEST(RecoveryKey, NamesWhatIsWrongWithAKey) {
    const std::string valid(kValid);
    // The prefix is tested first, exactly and with its case, then the alphabet, then the length.
    // Padding and the `+` of ordinary Base64 count as invalid characters; 42 characters after the
    // prefix decode cleanly but make only 31 bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format."},
        {"ZANTO-RK2", "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format."},
        {"zanto-rk2-" + valid.substr(10),
         "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format."},
        {"ZANTO-RK1-" + valid.substr(10),
         "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format."},
        {valid + "=", "Der Wiederherstellungsschlüssel ist ungültig."},
        {valid.substr(0, 30) + "+" + valid.substr(31),
         "Der Wiederherstellungsschlüssel ist ungültig."},
        {"ZANTO-RK2-AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg",
         "Der Wiederherstellungsschlüssel besitzt eine ungültige Länge."},
        {"ZANTO-RK2-", "Der Wiederherstellungsschlüssel besitzt eine ungültige Länge."},
    };
    for (const auto& [text, error] : cases) {
        const auto checked = validate_recovery_key(text);
        ASSERT_FALSE(checked) << text;
        EXPECT_EQ(checked.error(), error) << text;
    }
}

}  // namespace
}  // namespace zanto::protection
