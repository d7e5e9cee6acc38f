/*
 * Checks a lore entry file from the outside in and stops at the first failure, answering with its
 * German sentence. The order is size, JSON, format and version, language, translation, then the
 * entry's name, keywords and content. Members are looked up with member_of, whose nullptr for a
 * missing one flows on into the checks, where optional parts pass as absent and required ones
 * fail. The string views used on the way point into the parsed file, which lives until
 * validate_lore_entry returns.
 */
#include "lore/validate_lore_entry.h"

#include <string>

#include "lore/lore_text_rules.h"
#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

bool is_valid_language(const LoreJson* language) {
    if (is_absent_or_null(language)) {
        return true;
    }
    // Without the kind check, a number such as 7 would reach the tag check as empty text.
    return language->is_string() && is_valid_language_tag(string_or_empty(language));
}

bool is_valid_translation(const LoreJson* translation) {
    if (is_absent_or_null(translation)) {
        return true;
    }
    if (!translation->is_object()) {
        return false;
    }
    const LoreJson* version = member_of(*translation, "sourceVersion");
    // A missing method reads as empty text and matches neither word. The comparison minds case, so
    // `Human` fails.
    const std::string_view method = string_or_empty(member_of(*translation, "method"));
    return is_valid_language_tag(string_or_empty(member_of(*translation, "sourceLanguage"))) &&
           validate_lore_id(string_or_empty(member_of(*translation, "sourceEntryId"))) &&
           (is_absent_or_null(version) || is_positive_integer(version)) &&
           (method == "machine" || method == "human");
}

std::string too_long(std::string_view lead, std::size_t limit, std::string_view tail) {
    return std::string(lead) + std::to_string(limit) + std::string(tail);
}

core::Result<void> check_fields(const LoreJson& entry) {
    // A missing name and one that is not a string both become empty text, so they fail the length
    // test with the same sentence as a name made of blanks.
    const std::string_view name = trim_white_space(string_or_empty(member_of(entry, "name")));
    const std::size_t name_length = count_characters(name);
    if (name_length < 1 || name_length > kLoreNameMaxCharacters) {
        return core::fail(too_long("Der Lore-Name muss vorhanden sein und darf höchstens ",
                                   kLoreNameMaxCharacters, " Zeichen enthalten."));
    }
    const LoreJson* keywords = member_of(entry, "keywords");
    if (!is_absent_or_null(keywords)) {
        if (!keywords->is_string()) {
            return core::fail("Die Lore-Schlüsselwörter müssen Text sein.");
        }
        if (count_characters(trim_white_space(string_or_empty(keywords))) >
            kLoreKeywordsMaxCharacters) {
            return core::fail(too_long("Die Lore-Schlüsselwörter dürfen höchstens ",
                                       kLoreKeywordsMaxCharacters, " Zeichen enthalten."));
        }
    }
    const LoreJson* content = member_of(entry, "content");
    if (content == nullptr || !content->is_string()) {
        return core::fail("Der Lore-Inhalt fehlt oder ist kein Text.");
    }
    // Unlike name and keywords, the content is counted untrimmed, and empty text passes.
    if (count_characters(string_or_empty(content)) > kLoreContentMaxCharacters) {
        return core::fail(too_long("Der Lore-Inhalt darf höchstens ", kLoreContentMaxCharacters,
                                   " Zeichen enthalten."));
    }
    return core::ok();
}

}  // namespace

core::Result<void> validate_lore_entry(std::string_view text) {
    // Counted in bytes and before parsing, so an oversized text costs no parse; exactly
    // kLoreEntryMaxBytes still passes.
    if (text.empty() || text.size() > kLoreEntryMaxBytes) {
        return core::fail("Der Lore-Eintrag ist leer oder größer als 2 MB.");
    }
    const auto file = parse_strict_json(text);
    if (!file) {
        return core::fail("Der Lore-Eintrag enthält kein gültiges JSON.");
    }
    // Also catches a top-level array or scalar, in which member_of finds nothing.
    if (!is_string(member_of(*file, "format"), "zanto-lore-entry") ||
        !is_integer_one(member_of(*file, "formatVersion"))) {
        return core::fail("Der Inhalt ist keine unterstützte einzelne ZANTO-Lore-Datei.");
    }
    if (!is_valid_language(member_of(*file, "language"))) {
        return core::fail("Die Originalsprache des Lore-Eintrags ist ungültig.");
    }
    if (!is_valid_translation(member_of(*file, "translation"))) {
        return core::fail("Die Übersetzungsherkunft des Lore-Eintrags ist ungültig.");
    }
    const LoreJson* entry = member_of(*file, "entry");
    if (entry == nullptr || !entry->is_object()) {
        return core::fail("Der Lore-Eintrag enthält keine gültigen Eintragsdaten.");
    }
    return check_fields(*entry);
}

}  // namespace zanto::lore
