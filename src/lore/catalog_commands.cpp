/*
 * Fetches the catalogue, downloads one entry and uploads one entry, building a new HTTP client for
 * each call. Input is checked before a client is built, so a bad id or payload costs no request.
 * Answers go through read_lore_response first and, for the catalogue and the download, a content
 * check after it. Only the upload touches the credential store: it reads the token, and deletes it
 * when the service answers 401.
 */
#include "lore/catalog_commands.h"

#include "lore/lore_text_rules.h"
#include "lore/lore_token.h"
#include "lore/strict_json.h"
#include "lore/validate_lore_entry.h"

namespace zanto::lore {
namespace {

constexpr long kUnauthorized = 401;

// Checks the envelope only: format name, version and that "entries" is an array. What the array
// holds is not examined, so an empty catalogue passes.
bool is_known_catalog(const LoreJson& catalog) {
    const LoreJson* entries = member_of(catalog, "entries");
    return is_string(member_of(catalog, "format"), "zanto-lore-catalog") &&
           is_integer_one(member_of(catalog, "formatVersion")) && entries != nullptr &&
           entries->is_array();
}

}  // namespace

core::Result<std::string> list_web_lore(const LoreClientSettings& client) {
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    auto response = http.send(get_request(std::string(kCatalogPath)), kCatalogCap);
    if (!response) {
        return core::fail("Der Lore-Katalog auf ZANTO ist nicht erreichbar: " + response.error());
    }
    TRY_ASSIGN(std::string text, read_lore_response(std::move(*response)));
    const auto catalog = parse_strict_json(text);
    if (!catalog) {
        return core::fail("Der Lore-Katalog auf ZANTO enthält kein gültiges JSON.");
    }
    if (!is_known_catalog(*catalog)) {
        return core::fail("Der Lore-Katalog auf ZANTO besitzt ein unbekanntes Format.");
    }
    return text;
}

core::Result<std::string> download_web_lore(std::string_view lore_id,
                                            const LoreClientSettings& client) {
    const auto id = validate_lore_id(lore_id);
    if (!id) {
        return core::fail("Der Online-Lore-Eintrag besitzt eine ungültige Kennung.");
    }
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    // The id's characters need no escaping in a query.
    auto response = http.send(get_request(std::string(kDownloadPath) + "?id=" + std::string(*id)),
                              kDownloadCap);
    if (!response) {
        return core::fail("Der Lore-Eintrag konnte nicht heruntergeladen werden: " +
                          response.error());
    }
    // Must come before the entry check, so that a 404 is reported with its HTTP status and not as
    // a malformed entry.
    TRY_ASSIGN(std::string text, read_lore_response(std::move(*response)));
    TRY(validate_lore_entry(text));
    return text;
}

core::Result<std::string> upload_web_lore(std::string_view payload,
                                          platform::CredentialStore& credentials,
                                          const LoreClientSettings& client) {
    TRY(validate_lore_entry(payload));
    TRY_ASSIGN(const auto token, read_lore_access_token(credentials));
    if (!token) {
        return core::fail("Verbinde zuerst ein verifiziertes ZANTO-Konto.");
    }
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    // The request holds a pointer to the token, not a copy, so `token` has to stay alive until
    // send() returns.
    const LoreRequest request =
        post_request(std::string(kUploadPath), "application/json; charset=utf-8", payload, &*token);
    // For a 401 the client stops after the response head and still returns a response, with its
    // body unread; other statuses have their body read for the answer or the error message.
    auto response =
        http.send(request, kUploadAnswerCap, [](long status) { return status != kUnauthorized; });
    if (!response) {
        return core::fail("Der Lore-Eintrag konnte nicht hochgeladen werden: " + response.error());
    }
    // Has to precede read_lore_response, which would otherwise get the unread 401. If deleting the
    // token fails, that error is returned in place of the advice to reconnect.
    if (response->head.status == kUnauthorized) {
        TRY(delete_lore_access_token(credentials));
        return core::fail(
            "Die Kontoverbindung ist abgelaufen oder wurde widerrufen. Verbinde ZANTO erneut.");
    }
    return read_lore_response(std::move(*response));
}

}  // namespace zanto::lore
