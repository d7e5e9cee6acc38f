/*
 * Runs validate_lore_entry over a table of files and compares the sentence it answers with the
 * expected one. lore_file builds a valid file and applies a row's changes to it, and translation
 * does the same for the translation member, so such a row differs from a valid file just in what
 * it tests. Other rows are written as raw text. A separate test covers the byte limit, which needs
 * a file padded to an exact size.
 */
#include "lore/validate_lore_entry.h"

#include <string>

#include <gtest/gtest.h>

#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

constexpr const char* kValid = "";
// The sentences are spelled out, limits included, so a changed wording or limit in the validator
// fails these cases until both sides agree again.
constexpr const char* kEmptyOrLarge = "Der Lore-Eintrag ist leer oder größer als 2 MB.";
constexpr const char* kNoJson = "Der Lore-Eintrag enthält kein gültiges JSON.";
constexpr const char* kNotLoreFile = "Der Inhalt ist keine unterstützte einzelne ZANTO-Lore-Datei.";
constexpr const char* kBadLanguage = "Die Originalsprache des Lore-Eintrags ist ungültig.";
constexpr const char* kBadTranslation = "Die Übersetzungsherkunft des Lore-Eintrags ist ungültig.";
constexpr const char* kNoEntry = "Der Lore-Eintrag enthält keine gültigen Eintragsdaten.";
constexpr const char* kBadName =
    "Der Lore-Name muss vorhanden sein und darf höchstens 160 Zeichen enthalten.";
constexpr const char* kLongKeywords =
    "Die Lore-Schlüsselwörter dürfen höchstens 1000 Zeichen enthalten.";
constexpr const char* kKeywordsNotText = "Die Lore-Schlüsselwörter müssen Text sein.";
constexpr const char* kNoContent = "Der Lore-Inhalt fehlt oder ist kein Text.";
constexpr const char* kLongContent = "Der Lore-Inhalt darf höchstens 500000 Zeichen enthalten.";

// `count` is the number of characters only when `piece` is a single one: 160 times `ä` makes 160
// characters but 320 bytes.
std::string repeated(std::size_t count, const std::string& piece) {
    std::string text;
    text.reserve(count * piece.size());
    for (std::size_t index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

// A valid file with `changes` applied: each member of `changes` replaces the file's member, and
// the member "entry" of `changes` replaces members of the entry; null in `changes` removes one.
std::string lore_file(const LoreJson& changes = LoreJson::object()) {
    // The library turns a braced list of name and value pairs into an object. appVersion is a
    // member the validator does not look at, and a null translation counts as absent, so the
    // unchanged file passes with both.
    LoreJson file = {
        {"format", "zanto-lore-entry"},
        {"formatVersion", 1},
        {"appVersion", "v3.5.9"},
        {"language", "de"},
        {"translation", nullptr},
        {"entry", {{"name", "Der Mondturm"}, {"keywords", "Turm"}, {"content", "Hoch."}}}};
    for (const auto& [name, value] : changes.items()) {
        // Only an object is merged into the entry. A string, as in the row entry_text, replaces
        // the whole entry further down, and null removes it.
        if (name == "entry" && value.is_object()) {
            for (const auto& [field, field_value] : value.items()) {
                if (field_value.is_null()) {
                    file["entry"].erase(field);
                } else {
                    file["entry"][field] = field_value;
                }
            }
        } else if (value.is_null()) {
            // Because null removes a member, a file with a literal null language cannot be made
            // through `changes`; kNullLanguage holds one as text.
            file.erase(name);
        } else {
            file[name] = value;
        }
    }
    return file.dump();
}

// A translation block that passes as it stands, and `translation({})` returns it unchanged. Null
// is stored as a null member here, not taken as a removal as in lore_file, so a null sourceVersion
// reaches the validator, which accepts it like an absent one.
LoreJson translation(const LoreJson& changes) {
    LoreJson value = {{"sourceLanguage", "en"},
                      {"sourceEntryId", "source-entry-1"},
                      {"sourceVersion", 3},
                      {"method", "human"}};
    for (const auto& [name, member] : changes.items()) {
        value[name] = member;
    }
    return value;
}

struct EntryCase {
    // Used as the end of the test's name: unique in the table, with only letters, digits and
    // underscores.
    const char* name;
    std::string text;
    // The whole sentence expected, or kValid for a file that passes.
    const char* message;
};

class ValidateLoreEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ValidateLoreEntry, AnswersTheFirstFailingCheck) {
    const auto result = validate_lore_entry(GetParam().text);
    // error() is asked only of a failed result. A passing one is mapped to an empty string first,
    // so a single expectation serves both kinds of row.
    EXPECT_EQ(result ? std::string() : result.error(), GetParam().message);
}

// The raw forms a test writes directly, where building a file would normalise them.
const std::string kNullLanguage =
    R"({"format":"zanto-lore-entry","formatVersion":1,"language":null,"entry":{"name":"N","content":""}})";

// Limits are tested on both sides. The names of 160 and 161 `ä` show that characters count, not
// bytes. The 500,000 `é` take 1,000,000 bytes and stay under the size limit, whose check would
// otherwise answer first. In keywords_1000_with_blanks the text has 1,003 characters, of which
// trimming leaves 1,000. The row version_float also has an empty entry, yet the sentence about the
// format is expected because that check comes earlier. top_level_array wraps a valid file, whose
// members are then out of reach for member_of.
INSTANTIATE_TEST_SUITE_P(
    Files, ValidateLoreEntry,
    ::testing::Values(
        EntryCase{"valid", lore_file(), kValid}, EntryCase{"empty", "", kEmptyOrLarge},
        EntryCase{"no_json", "{\"format\":", kNoJson},
        EntryCase{"top_level_array", "[" + lore_file() + "]", kNotLoreFile},
        EntryCase{"wrong_format", lore_file({{"format", "zanto-lore-catalog"}}), kNotLoreFile},
        EntryCase{"version_float",
                  R"({"format":"zanto-lore-entry","formatVersion":1.0,"entry":{}})", kNotLoreFile},
        EntryCase{"version_string", lore_file({{"formatVersion", "1"}}), kNotLoreFile},
        EntryCase{"no_language", lore_file({{"language", nullptr}}), kValid},
        EntryCase{"null_language", kNullLanguage, kValid},
        EntryCase{"language_de_DE", lore_file({{"language", "de-DE"}}), kValid},
        EntryCase{"language_zh_Hant_TW", lore_file({{"language", "zh-Hant-TW"}}), kValid},
        EntryCase{"language_underscore", lore_file({{"language", "de_DE"}}), kBadLanguage},
        EntryCase{"language_d", lore_file({{"language", "d"}}), kBadLanguage},
        EntryCase{"language_deutsch", lore_file({{"language", "deutsch"}}), kBadLanguage},
        EntryCase{"language_trailing_dash", lore_file({{"language", "en-"}}), kBadLanguage},
        EntryCase{"language_number", lore_file({{"language", 7}}), kBadLanguage},
        EntryCase{"translation_valid", lore_file({{"translation", translation({})}}), kValid},
        EntryCase{"translation_without_version",
                  lore_file({{"translation", translation({{"sourceVersion", nullptr}})}}), kValid},
        EntryCase{"translation_version_0",
                  lore_file({{"translation", translation({{"sourceVersion", 0}})}}),
                  kBadTranslation},
        EntryCase{"translation_version_negative",
                  lore_file({{"translation", translation({{"sourceVersion", -1}})}}),
                  kBadTranslation},
        EntryCase{"translation_version_fraction",
                  lore_file({{"translation", translation({{"sourceVersion", 2.5}})}}),
                  kBadTranslation},
        EntryCase{"translation_version_string",
                  lore_file({{"translation", translation({{"sourceVersion", "3"}})}}),
                  kBadTranslation},
        EntryCase{"translation_method_case",
                  lore_file({{"translation", translation({{"method", "Human"}})}}),
                  kBadTranslation},
        EntryCase{"translation_machine",
                  lore_file({{"translation", translation({{"method", "machine"}})}}), kValid},
        EntryCase{"translation_short_source_id",
                  lore_file({{"translation", translation({{"sourceEntryId", "abcdefg"}})}}),
                  kBadTranslation},
        EntryCase{"translation_source_language_number",
                  lore_file({{"translation", translation({{"sourceLanguage", 7}})}}),
                  kBadTranslation},
        EntryCase{"translation_array", lore_file({{"translation", LoreJson::array()}}),
                  kBadTranslation},
        EntryCase{"no_entry", lore_file({{"entry", nullptr}}), kNoEntry},
        EntryCase{"entry_text", lore_file({{"entry", "Der Mondturm"}}), kNoEntry},
        EntryCase{"name_160_umlauts", lore_file({{"entry", {{"name", repeated(160, "ä")}}}}),
                  kValid},
        EntryCase{"name_161_umlauts", lore_file({{"entry", {{"name", repeated(161, "ä")}}}}),
                  kBadName},
        EntryCase{"name_blanks", lore_file({{"entry", {{"name", " \t\n "}}}}), kBadName},
        EntryCase{"name_missing",
                  R"({"format":"zanto-lore-entry","formatVersion":1,"entry":{"content":""}})",
                  kBadName},
        EntryCase{"name_number", lore_file({{"entry", {{"name", 5}}}}), kBadName},
        EntryCase{"keywords_1000_with_blanks",
                  lore_file({{"entry", {{"keywords", "  " + repeated(1000, "k") + "\n"}}}}),
                  kValid},
        EntryCase{"keywords_1001", lore_file({{"entry", {{"keywords", repeated(1001, "k")}}}}),
                  kLongKeywords},
        EntryCase{"keywords_list", lore_file({{"entry", {{"keywords", LoreJson::array()}}}}),
                  kKeywordsNotText},
        EntryCase{"keywords_missing", lore_file({{"entry", {{"keywords", nullptr}}}}), kValid},
        EntryCase{"content_empty", lore_file({{"entry", {{"content", ""}}}}), kValid},
        EntryCase{"content_500000", lore_file({{"entry", {{"content", repeated(500'000, "é")}}}}),
                  kValid},
        EntryCase{"content_500001", lore_file({{"entry", {{"content", repeated(500'001, "e")}}}}),
                  kLongContent},
        EntryCase{"content_missing", lore_file({{"entry", {{"content", nullptr}}}}), kNoContent},
        EntryCase{"content_number", lore_file({{"entry", {{"content", 3}}}}), kNoContent}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ValidateLoreEntrySize, CountsTheWholeTextInBytes) {
    const std::string small = lore_file({{"entry", {{"content", ""}}}});
    // Spaces may follow a JSON value, so the padding keeps the file valid and its size alone
    // decides. `small` and the padding together make exactly kLoreEntryMaxBytes, which passes.
    const std::string padding(kLoreEntryMaxBytes - small.size(), ' ');
    EXPECT_TRUE(validate_lore_entry(small + padding));
    // One byte over the limit. The sentence is compared as well, since a refusal for another
    // reason would prove nothing about the size.
    const auto over = validate_lore_entry(small + padding + " ");
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error(), kEmptyOrLarge);
}

}  // namespace
}  // namespace zanto::lore
