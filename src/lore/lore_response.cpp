/*
 * Turns a received answer into either its text or a German sentence for the user. A response
 * passes three gates in a fixed order: how its body ended, whether it is valid UTF-8, and then its
 * status. The first gate that fails decides the message.
 */
#include "lore/lore_response.h"

#include "core/unicode_text.h"
#include "lore/http_reason_phrase.h"
#include "lore/lore_text_rules.h"

namespace zanto::lore {
namespace {

constexpr std::size_t kExcerptCharacters = 600;

bool is_success(long status) {
    return status >= 200 && status <= 299;
}

}  // namespace

core::Result<std::string> read_lore_text(LoreResponse response) {
    switch (response.end) {
        case BodyEnd::complete:
            break;
        case BodyEnd::over_cap:
            return core::fail("Die Antwort von ZANTO überschreitet das zulässige Größenlimit.");
        case BodyEnd::read_failed:
            return core::fail("Die Antwort von ZANTO konnte nicht gelesen werden: " +
                              response.read_error);
        case BodyEnd::not_read:
            return core::fail(
                "Die Antwort von ZANTO konnte nicht gelesen werden: "
                "the body was left unread");
    }
    if (!core::is_valid_utf8(response.body)) {
        return core::fail("ZANTO hat keine gültige UTF-8-Antwort geliefert.");
    }
    return std::move(response.body);
}

core::Result<std::string> read_lore_response(LoreResponse response) {
    // Read out first, because the next line moves the response away.
    const long status = response.head.status;
    TRY_ASSIGN(std::string text, read_lore_text(std::move(response)));
    if (!is_success(status)) {
        return core::fail(lore_status_message(status, text));
    }
    return text;
}

std::string lore_status_message(long status, std::string_view page) {
    const std::string described = describe_http_status(status);
    // Cut by characters, not bytes: 600 "ß" make an excerpt of 1200 bytes, and no character is
    // split.
    const std::string_view excerpt = first_characters(page, kExcerptCharacters);
    // Only the excerpt is tested, so a page with 600 leading blanks gets the short sentence even
    // if text follows. Otherwise the excerpt goes in untrimmed.
    if (trim_white_space(excerpt).empty()) {
        return "ZANTO meldet den HTTP-Status " + described + ".";
    }
    return "ZANTO meldet den HTTP-Status " + described + ": " + std::string(excerpt);
}

}  // namespace zanto::lore
