// Encrypted file envelopes against files made by another implementation (see
// tests/fixtures/protection/make_envelopes.py), and the reader's refusals.

#include "protection/file_envelopes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "protection/base64url.h"
#include "protection/protected_value.h"
#include "protection_fixtures.h"

namespace zanto::protection {
namespace {

using core::Json;
using testing::envelope_fixtures;
using testing::protection_fixture_text;

// The expected texts are written out again because those in file_envelopes.cpp are private to it.
// A change of wording there has to be repeated here.
constexpr std::string_view kBackupInvalid = "Die verschlüsselte Sicherungsdatei ist ungültig.";
constexpr std::string_view kBackupUnsupported =
    "Dieses verschlüsselte Sicherungsformat wird nicht unterstützt.";
constexpr std::string_view kBackupCipher =
    "Die Sicherung verwendet ein nicht unterstütztes Verschlüsselungsverfahren.";
constexpr std::string_view kBackupDerivation =
    "Die Sicherung besitzt eine ungültige Passwortableitung.";
constexpr std::string_view kBackupSalt = "Die Sicherung enthält ein ungültiges Salt.";
constexpr std::string_view kPortableInvalid = "Die verschlüsselte portable Datei ist ungültig.";
constexpr std::string_view kPortableUnsupported =
    "Dieses verschlüsselte Dateiformat wird nicht unterstützt.";
constexpr std::string_view kPortableDerivation =
    "Die Datei besitzt eine ungültige Passwortableitung.";
constexpr std::string_view kUnexpectedType =
    "Die verschlüsselte Datei besitzt nicht den erwarteten Inhaltstyp.";
// One text for a wrong password and for damaged data, as a failed seal cannot tell them apart. A
// case that expects it has passed the checks made before the key is derived.
constexpr std::string_view kNotAuthentic = "Passwort falsch oder verschlüsselte Daten beschädigt.";
// Comes from the step that opens the seal: checked_salt does not look at the nonce, so this fault
// shows up only after the derivation.
constexpr std::string_view kInvalidNonce =
    "Die verschlüsselten Daten enthalten einen ungültigen Nonce.";

// The static string lives until the program ends, so the spans that bytes_of makes of it stay
// valid.
const std::string& password() {
    static const std::string text = envelope_fixtures().at("password");
    return text;
}

const std::string& payload() {
    static const std::string text = envelope_fixtures().at("payload");
    return text;
}

// A misspelled name throws from at() instead of yielding an empty fixture.
const Json& fixture(const std::string& name) {
    return envelope_fixtures().at("envelopes").at(name);
}

std::string envelope_text(const std::string& name) {
    return protection_fixture_text(fixture(name).at("file"));
}

// `text` with its one occurrence of `from` replaced; a fixture that changed under the test
// fails it instead of testing nothing.
std::string replace_once(std::string text, std::string_view from, std::string_view to) {
    // The second search starts one character further on, so overlapping matches count too: "aa" in
    // "aaa" is found at 0 and again at 1, and is refused.
    const auto at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        throw std::invalid_argument("not found exactly once: " + std::string(from));
    }
    return text.replace(at, from.size(), to);
}

// Takes the salt, nonce and count the fixture was made with, so that sealing can reproduce its
// file. The copies run for the decoded length, so neither value may be longer than its array in
// EnvelopeSeal.
EnvelopeSeal fixture_seal(const Json& made) {
    EnvelopeSeal seal;
    const auto salt = decode_base64url(made.at("salt").get<std::string>()).value();
    const auto nonce = decode_base64url(made.at("nonce").get<std::string>()).value();
    std::copy(salt.begin(), salt.end(), seal.salt.begin());
    std::copy(nonce.begin(), nonce.end(), seal.nonce.begin());
    seal.iterations = made.at("iterations");
    return seal;
}

// A null contentType marks the backup. get_ref refers to the string inside the fixture, so the
// kind is not built from a temporary.
EnvelopeKind kind_of(const Json& made) {
    return made.at("contentType").is_null()
               ? EnvelopeKind::backup()
               : EnvelopeKind::portable(made.at("contentType").get_ref<const std::string&>());
}

// The plaintext or the error text, so one expectation covers both.
std::string outcome(const core::Result<std::string>& result) {
    // The prefix keeps a plaintext from passing for an error text, and makes an opened empty
    // payload visible as "opened: ".
    return result ? "opened: " + *result : result.error();
}

std::string opened(const std::string& text) {
    return "opened: " + text;
}

// Checks both directions against each fixture. Opening shows that foreign files can be read;
// sealing with the fixture's own salt, nonce and count must give the identical file, which also
// pins the order of members and the white space.
TEST(FileEnvelopes, OpensTheFixtureFilesAndBuildsThemByteForByte) {
    for (const std::string name : {"backup", "profile", "lore"}) {
        const Json& made = fixture(name);
        const std::string text = envelope_text(name);
        const EnvelopeKind kind = kind_of(made);
        // The backup reader takes its text by value and so works on a copy; `text` stays whole for
        // the comparison below.
        const auto opened_text =
            kind.is_portable()
                ? decrypt_portable_envelope(text, bytes_of(password()), *kind.content_type)
                : decrypt_backup_envelope(text, bytes_of(password()));
        EXPECT_EQ(outcome(opened_text), opened(payload())) << name;

        const auto built = seal_envelope(kind,
                                         {payload(), made.at("appVersion").get<std::string>(),
                                          made.at("createdAt").get<std::string>()},
                                         bytes_of(password()), fixture_seal(made));
        ASSERT_TRUE(built) << built.error();
        EXPECT_EQ(*built, text) << name;
    }
}

// One edit of a fixture file and what the reader must answer. The edit is a std::function so that
// plain functions and lambdas with captures fit the same column.
struct ReaderCase {
    const char* name;
    // The fixture the case starts from: "backup", "profile" or "lore".
    const char* file;
    // How the case changes the file's text.
    std::function<std::string(std::string)> edit;
    // The reader that opens it: none for the backup reader, else the expected content type.
    std::optional<std::string> expected_type;
    // The error text, or empty when the payload comes out.
    std::string_view error;
};

std::string salt_text(const char* file) {
    return fixture(file).at("salt");
}

// Cuts the fixture's salt or fills it up with 0x5A. The result is still well-formed Base64, so
// only the test of its length can refuse it.
std::string salt_of_length(std::size_t size) {
    auto salt = decode_base64url(salt_text("backup")).value();
    salt.resize(size, 0x5A);
    return encode_base64url(salt);
}

// The lambda owns both strings, because the edit runs long after the arguments in the table are
// gone. When `from` is not there exactly once, the exception comes out at the call, not here.
std::function<std::string(std::string)> replacing(std::string from, std::string to) {
    return [from = std::move(from), to = std::move(to)](std::string text) {
        return replace_once(std::move(text), from, to);
    };
}

// Puts `member` in front of the envelope's first member.
std::function<std::string(std::string)> with_first_member(const std::string& member) {
    // Relies on the layout of the fixtures, a line break and two spaces before "format". The
    // reader meets the added member before it has seen any it knows.
    return replacing("{\n  \"format\"", "{\n  " + member + ",\n  \"format\"");
}

// For cases where the choice of fixture and reader is the test, not the text.
std::string unchanged(std::string text) {
    return text;
}

// The backup fixture's members in another order, with extra members at every level.
std::string reordered_backup(const std::string& text) {
    const Json original = Json::parse(text);
    // Ciphertext, nonce and salt are carried over, and the count must stay the fixture's 100000,
    // or the key would differ. The new createdAt, appVersion and even a numeric contentType show
    // that a backup opens whatever these say. The surrogate pair in "w" is a valid one, unlike the
    // lone half in a later case.
    return R"({"x": {}, "cipher": {"ciphertext": )" + original["cipher"]["ciphertext"].dump() +
           R"(, "y": [1, {"z": null}, -0.5e+3, true], "nonce": )" +
           original["cipher"]["nonce"].dump() +
           R"(, "algorithm": "AES-256-GCM"}, "createdAt": "2030-01-01", "kdf": {"salt": )" +
           original["kdf"]["salt"].dump() +
           R"(, "iterations": 100000, "w": "\ud83d\ude00", "algorithm": "PBKDF2-HMAC-SHA-256"},
           "appVersion": "9", "contentType": 7, "formatVersion": 1,
           "format": "zanto-encrypted-backup"})";
}

// The backup fixture with "format" spelled with escapes and the ciphertext's first character
// written as an escape: both must read as the plain characters.
std::string escaped_name_and_character(std::string text) {
    static constexpr char kHex[] = "0123456789abcdef";
    text = replace_once(std::move(text), "\"format\"", R"("\u0066orm\u0061t")");
    const std::string start = "\"ciphertext\": \"";
    const auto first = static_cast<unsigned char>(text[text.find(start) + start.size()]);
    return text.replace(text.find(start) + start.size(), 1,
                        std::string("\\u00") + kHex[first >> 4] + kHex[first & 0xF]);
}

std::string altered_salt() {
    auto salt = decode_base64url(salt_text("backup")).value();
    // Flipping one bit keeps the length, so the salt passes checked_salt and leads to another key;
    // the fault appears at the seal.
    salt[0] ^= 1;
    return encode_base64url(salt);
}

// Every case compares the exact text, which also pins the order of the checks: a fault must be
// reported by the step that owns it, not by an earlier or later one. The two cases that edit
// createdAt and appVersion expect the payload, because these members are not covered by the seal.
TEST(FileEnvelopes, ReaderTellsEachFaultByItsText) {
    // The quotes are part of the search text, so a replacement covers the whole JSON string and
    // can also put a padded or longer value in its place.
    const std::string backup_salt = "\"" + salt_text("backup") + "\"";
    const std::string padded_salt = "\"" + salt_text("backup") + "==\"";
    // The first character is swapped, not added, so the length stays right and only the alphabet
    // is at fault. The slash below works the same way.
    const std::string plus_salt = "\"+" + salt_text("backup").substr(1) + "\"";
    const std::string slash_salt = "\"/" + salt_text("backup").substr(1) + "\"";
    // Unpadded Base64 carries 6 bits a character: the 15 characters of the short nonce make 90
    // bits, so 11 whole bytes, while the 16 of the other one make 96 bits, the 12 bytes that are
    // accepted. The first fails for its length, the second at the seal.
    const std::string nonce = "\"" + fixture("backup").at("nonce").get<std::string>() + "\"";
    // Many cases sit on both sides of a limit. A formatVersion of 4294967296 does not fit 32 bits,
    // so the file is invalid; 4294967295 fits and is merely unsupported. 99999 iterations are
    // refused by the range, while 100001 are allowed and fail at the seal, because they give
    // another key. A skipped member may nest 100 deep, but 100000 levels must end in an error and
    // not in an exhausted stack. A repeated member is refused even when both values are equal.
    const std::vector<ReaderCase> cases{
        {"as written", "backup", unchanged, {}, {}},
        {"white space around",
         "backup",
         [](std::string t) { return " \t\r\n" + t + "\n\r\t "; },
         {},
         {}},
        {"reordered with extra members", "backup", reordered_backup, {}, {}},
        {"escaped member name and Base64 character", "backup", escaped_name_and_character, {}, {}},
        {"byte-order mark",
         "backup",
         [](std::string t) { return "\xEF\xBB\xBF" + t; },
         {},
         kBackupInvalid},
        {"text after the object",
         "backup",
         [](std::string t) { return t + " {}"; },
         {},
         kBackupInvalid},
        {"form feed around", "backup", [](std::string t) { return t + "\f"; }, {}, kBackupInvalid},
        {"formatVersion 1.0",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 1.0,"),
         {},
         kBackupInvalid},
        {"formatVersion 1e0",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 1e0,"),
         {},
         kBackupInvalid},
        {"formatVersion as text",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": \"1\","),
         {},
         kBackupInvalid},
        {"formatVersion past 32 bits",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 4294967296,"),
         {},
         kBackupInvalid},
        {"formatVersion negative",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": -1,"),
         {},
         kBackupInvalid},
        {"formatVersion 2",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 2,"),
         {},
         kBackupUnsupported},
        {"formatVersion at the 32-bit end",
         "backup",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 4294967295,"),
         {},
         kBackupUnsupported},
        {"salt twice in kdf",
         "backup",
         replacing("\"salt\": " + backup_salt,
                   "\"salt\": " + backup_salt + ", \"salt\": " + backup_salt),
         {},
         kBackupInvalid},
        {"a member missing",
         "backup",
         replacing("\"createdAt\": \"2026-12-17T20:15:00.000Z\",", ""),
         {},
         kBackupInvalid},
        {"appVersion null",
         "backup",
         replacing("\"appVersion\": \"3.5.9\"", "\"appVersion\": null"),
         {},
         kBackupInvalid},
        {"kdf not an object",
         "backup",
         [](std::string t) {
             // Cuts from the name to the first closing brace, that brace included. This works
             // because the fixture's kdf holds no object of its own.
             const auto at = t.find("\"kdf\": {");
             const auto end = t.find('}', at);
             return t.replace(at, end - at + 1, "\"kdf\": []");
         },
         {},
         kBackupInvalid},
        {"lone surrogate in a skipped member",
         "backup",
         with_first_member(R"("x": "\ud800")"),
         {},
         kBackupInvalid},
        {"control character in a skipped member",
         "backup",
         with_first_member("\"x\": \"a\tb\""),
         {},
         kBackupInvalid},
        {"repeated skipped member",
         "backup",
         with_first_member(R"("x": 1, "x": 2)"),
         {},
         kBackupInvalid},
        {"skipped member nested 100 deep",
         "backup",
         with_first_member("\"x\": " + std::string(100, '[') + std::string(100, ']')),
         {},
         {}},
        {"skipped member nested 100000 deep",
         "backup",
         with_first_member("\"x\": " + std::string(100'000, '[') + std::string(100'000, ']')),
         {},
         kBackupInvalid},
        {"lower-case kdf algorithm",
         "backup",
         replacing("PBKDF2-HMAC-SHA-256", "pbkdf2-hmac-sha-256"),
         {},
         kBackupCipher},
        {"another cipher", "backup", replacing("AES-256-GCM", "AES-128-GCM"), {}, kBackupCipher},
        {"99999 iterations", "backup", replacing("100000", "99999"), {}, kBackupDerivation},
        {"2000001 iterations", "backup", replacing("100000", "2000001"), {}, kBackupDerivation},
        {"0 iterations", "backup", replacing("100000", "0"), {}, kBackupDerivation},
        {"salt with padding", "backup", replacing(backup_salt, padded_salt), {}, kBackupSalt},
        {"salt with +", "backup", replacing(backup_salt, plus_salt), {}, kBackupSalt},
        {"salt with /", "backup", replacing(backup_salt, slash_salt), {}, kBackupSalt},
        {"salt of 15 bytes",
         "backup",
         replacing(backup_salt, "\"" + salt_of_length(15) + "\""),
         {},
         kBackupSalt},
        {"salt of 17 bytes",
         "backup",
         replacing(backup_salt, "\"" + salt_of_length(17) + "\""),
         {},
         kBackupSalt},
        {"nonce of 11 bytes", "backup", replacing(nonce, "\"AAAAAAAAAAAAAA8\""), {}, kInvalidNonce},
        {"another nonce", "backup", replacing(nonce, "\"AAAAAAAAAAAAAAAA\""), {}, kNotAuthentic},
        {"another salt",
         "backup",
         replacing(backup_salt, "\"" + altered_salt() + "\""),
         {},
         kNotAuthentic},
        {"another iteration count", "backup", replacing("100000", "100001"), {}, kNotAuthentic},
        {"edited createdAt", "backup", replacing("2026-12-17T20:15:00.000Z", "1999-01-01"), {}, {}},
        {"edited appVersion", "backup", replacing("\"3.5.9\"", "\"99\""), {}, {}},
        {"portable file as backup", "profile", unchanged, {}, kBackupUnsupported},
        {"backup as portable file", "backup", unchanged, "profile", kPortableInvalid},
        {"profile as profile", "profile", unchanged, "profile", {}},
        {"lore opened as profile", "lore", unchanged, "profile", kUnexpectedType},
        {"edited contentType", "profile",
         replacing("\"contentType\": \"profile\"", "\"contentType\": \"lore\""), "lore",
         kNotAuthentic},
        {"portable 99999 iterations", "lore", replacing("100000", "99999"), "lore",
         kPortableDerivation},
        {"portable formatVersion 2", "lore",
         replacing("\"formatVersion\": 1,", "\"formatVersion\": 2,"), "lore", kPortableUnsupported},
        {"portable without contentType", "lore", replacing("\"contentType\": \"lore\",", ""),
         "lore", kPortableInvalid},
    };
    for (const ReaderCase& test : cases) {
        std::string text;
        // An edit that no longer fits the fixture fails under its own name, and the remaining
        // cases still run.
        try {
            text = test.edit(envelope_text(test.file));
        } catch (const std::invalid_argument& stale) {
            ADD_FAILURE() << test.name << ": " << stale.what();
            continue;
        }
        // The expected type picks the reader and also enters the associated data. In "edited
        // contentType" the file says "lore" and is opened as "lore", so the comparison passes, but
        // it was sealed as "profile" and the seal does not open.
        const auto result =
            test.expected_type
                ? decrypt_portable_envelope(text, bytes_of(password()), *test.expected_type)
                : decrypt_backup_envelope(text, bytes_of(password()));
        EXPECT_EQ(outcome(result), test.error.empty() ? opened(payload()) : std::string(test.error))
            << test.name;
    }
}

// Covers what the fixtures cannot: files made with drawn randomness and the iteration count for
// new files. "jetzt" as creation time shows that this text is taken as it comes.
TEST(FileEnvelopes, NewEnvelopesAreLaidOutAndOpenUnderFreshRandomness) {
    const std::string strong = "ein anderes langes Passwort";
    const auto first = encrypt_backup_envelope(payload(), bytes_of(strong), "3.5.9", "jetzt");
    const auto second = encrypt_backup_envelope(payload(), bytes_of(strong), "3.5.9", "jetzt");
    ASSERT_TRUE(first && second);
    // The start and the end are compared as text because parsing would hide indentation and the
    // order of members. The file ends at its brace, without a line break.
    EXPECT_TRUE(first->starts_with("{\n  \"format\": \"zanto-encrypted-backup\",\n")) << *first;
    EXPECT_TRUE(first->ends_with("\n  }\n}")) << *first;
    // New files use 600000 iterations although the reader accepts the fixtures' 100000, so raising
    // the number for new files leaves old ones readable.
    EXPECT_NE(first->find("\"iterations\": 600000,"), std::string::npos) << *first;
    const Json one = Json::parse(*first);
    const Json other = Json::parse(*second);
    // Both calls had the same arguments, so equal salts or nonces here would mean that the
    // randomness is not drawn for each file.
    EXPECT_NE(one["kdf"]["salt"], other["kdf"]["salt"]);
    EXPECT_NE(one["cipher"]["nonce"], other["cipher"]["nonce"]);
    EXPECT_NE(one["cipher"]["ciphertext"], other["cipher"]["ciphertext"]);
    EXPECT_EQ(outcome(decrypt_backup_envelope(*second, bytes_of(strong))), opened(payload()));
    // One more character in the password must fail at the seal, with the same text as damaged
    // data.
    EXPECT_EQ(outcome(decrypt_backup_envelope(*second, bytes_of(strong + "!"))), kNotAuthentic);

    const auto empty = encrypt_portable_envelope("", bytes_of(strong), "lore", "3.5.9", "jetzt");
    ASSERT_TRUE(empty) << empty.error();
    // With an empty payload only the 16-byte GCM tag is left: 128 bits at 6 bits a character need
    // 22 characters without padding.
    EXPECT_EQ(Json::parse(*empty)["cipher"]["ciphertext"].get<std::string>().size(), 22U);
    EXPECT_EQ(outcome(decrypt_portable_envelope(*empty, bytes_of(strong), "lore")), opened(""));
}

// Covers wrong case, an unknown word, the empty text and a trailing space. The type is refused
// before a key is derived, so the loop costs little.
TEST(FileEnvelopes, RefusesAPortableTypeOtherThanLoreOrProfile) {
    for (const char* type : {"Lore", "PROFILE", "character", "", "lore "}) {
        EXPECT_EQ(outcome(encrypt_portable_envelope(payload(), bytes_of(password()), type, "3.5.9",
                                                    "jetzt")),
                  kInvalidPortableType)
            << type;
    }
}

// The upper bound itself must still open; the table above refuses 2000001. Salt and nonce come
// from the fixture and only the count is replaced, so the file has to be sealed anew instead of
// edited.
TEST(FileEnvelopes, OpensTheLargestIterationCount) {
    EnvelopeSeal seal = fixture_seal(fixture("profile"));
    seal.iterations = kMostEnvelopeIterations;
    const auto built = seal_envelope(EnvelopeKind::portable("profile"),
                                     {payload(), "3.5.9", "jetzt"}, bytes_of(password()), seal);
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(outcome(decrypt_portable_envelope(*built, bytes_of(password()), "profile")),
              opened(payload()));
}

}  // namespace
}  // namespace zanto::protection
