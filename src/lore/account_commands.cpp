/*
 * Links the app to a lore account by device code, then checks or revokes that link.
 * begin_lore_account_link fetches the codes and opens the browser; its reply carries the device
 * code that the caller passes to poll_lore_account_link until the answer is no longer pending. The
 * credential store is the one state the calls share: a connected poll writes the token there, and
 * the status and disconnect calls start by reading it. A 401 to either of these two means the
 * token is dead, so it is deleted locally too.
 */
#include "lore/account_commands.h"

#include "lore/lore_text_rules.h"
#include "lore/lore_token.h"
#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

constexpr long kUnauthorized = 401;
constexpr std::string_view kNotConnected = R"({"connected":false})";
constexpr std::string_view kDisconnected = R"({"ok":true})";
constexpr std::string_view kAlreadyDisconnected = R"({"ok":true,"alreadyDisconnected":true})";

// Takes the whole 2xx range, so a 204 without a body counts as much as a 200.
bool is_success(long status) {
    return status >= 200 && status <= 299;
}

// Overwrites a text that held the token before it is released.
class WipedOnExit {
public:
    // Keeps a reference and reads address and size only in the destructor. Declare it after the
    // text it covers, so that it is destroyed first.
    explicit WipedOnExit(std::string& text) : text_(text) {}
    WipedOnExit(const WipedOnExit&) = delete;
    WipedOnExit& operator=(const WipedOnExit&) = delete;
    ~WipedOnExit() { protection::wipe_memory(text_.data(), text_.size()); }

private:
    std::string& text_;
};

// Stores the token of a connected reply and answers the reply without it.
core::Result<std::string> finish_link(LoreJson reply, platform::CredentialStore& credentials) {
    const auto token = reply.find("access_token");
    if (token == reply.end() || !token->is_string()) {
        return core::fail("ZANTO hat keinen App-Zugang geliefert.");
    }
    // A reference into the reply, not a copy, so no further string holding the token arises here.
    auto& token_text = token->get_ref<LoreJson::string_t&>();
    const protection::SecretBytes secret = protection::take_secret(token_text);
    // Comes before the answer is built: if storing fails, the caller gets that error and no
    // connected reply.
    TRY(store_lore_access_token(credentials, secret));
    reply.erase("access_token");
    // Erasing by key does nothing when the member is absent, so a reply without a token type
    // passes as well.
    reply.erase("token_type");
    auto text = write_compact_sorted(reply);
    if (!text) {
        return core::fail("Die Kontoverbindung konnte nicht abgeschlossen werden.");
    }
    return std::move(*text);
}

}  // namespace

std::string build_lore_connect_url(std::string_view user_code) {
    return std::string(kLoreBaseUrl) + std::string(kConnectPagePath) + std::string(user_code);
}

core::Result<std::string> begin_lore_account_link(const LoreClientSettings& client,
                                                  platform::UrlOpener& opener) {
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    auto response =
        http.send(post_request(std::string(kDeviceStartPath), "application/json", kDeviceStartBody),
                  kAccountCap);
    if (!response) {
        return core::fail("Die Kontoverbindung konnte nicht gestartet werden: " + response.error());
    }
    TRY_ASSIGN(std::string text, read_lore_response(std::move(*response)));
    const auto reply = parse_strict_json(text);
    if (!reply) {
        return core::fail("ZANTO hat keine gültige Kontoverbindung geliefert.");
    }
    // Points into the parsed reply, which therefore has to live until the URL is built.
    const std::string_view user_code = string_or_empty(member_of(*reply, "user_code"));
    // Both codes are checked before the browser opens, because the user code goes into the URL
    // unescaped. A missing or non-string member is read as empty and is refused here too.
    if (!is_valid_device_code(string_or_empty(member_of(*reply, "device_code"))) ||
        !is_valid_user_code(user_code)) {
        return core::fail("ZANTO hat einen ungültigen Verbindungscode geliefert.");
    }
    const auto opened = opener.open_url(build_lore_connect_url(user_code));
    if (!opened) {
        return core::fail(
            "Die sichere Kontoseite konnte nicht im Standardbrowser geöffnet werden: " +
            opened.error());
    }
    return text;
}

core::Result<std::string> poll_lore_account_link(std::string_view device_code,
                                                 platform::CredentialStore& credentials,
                                                 const LoreClientSettings& client) {
    const std::string_view code = trim_white_space(device_code);
    // Checked before the client is built, so a malformed code costs no request.
    if (!is_valid_device_code(code)) {
        return core::fail("Der Verbindungscode ist ungültig oder abgelaufen.");
    }
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    const std::string body = LoreJson{{"device_code", code}}.dump();
    auto response = http.send(post_request(std::string(kDeviceTokenPath), "application/json", body),
                              kAccountCap);
    if (!response) {
        return core::fail("Die Kontoverbindung konnte nicht geprüft werden: " + response.error());
    }
    TRY_ASSIGN(std::string text, read_lore_response(std::move(*response)));
    // A connected reply carries the token.
    const WipedOnExit wiped(text);
    // From here the token exists twice, in the text and in the parsed reply. The guard above wipes
    // the first; finish_link takes the second out of the reply, which is why the reply is not
    // const.
    auto reply = parse_strict_json(text);
    if (!reply) {
        return core::fail("ZANTO hat keine gültige Antwort zur Kontoverbindung geliefert.");
    }
    const LoreJson* status = member_of(*reply, "status");
    if (is_string(status, "pending")) {
        // An explicit copy: the guard wipes the text after the return value is built, and the
        // answer must not share that buffer.
        return std::string(text);
    }
    if (is_string(status, "connected")) {
        return finish_link(std::move(*reply), credentials);
    }
    return core::fail("ZANTO hat einen unbekannten Verbindungsstatus geliefert.");
}

core::Result<std::string> lore_account_status(platform::CredentialStore& credentials,
                                              const LoreClientSettings& client) {
    TRY_ASSIGN(const auto token, read_lore_access_token(credentials));
    if (!token) {
        return std::string(kNotConnected);
    }
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    // The predicate is false for 401, which leaves the body of that answer unread, however long it
    // claims to be.
    auto response = http.send(get_request(std::string(kAccountStatusPath), &*token), kAccountCap,
                              [](long code) { return code != kUnauthorized; });
    if (!response) {
        return core::fail("Der Kontostatus konnte nicht geprüft werden: " + response.error());
    }
    // Has to stand before read_lore_response, since a 401 is a normal outcome here and its body
    // was not read.
    if (response->head.status == kUnauthorized) {
        TRY(delete_lore_access_token(credentials));
        return std::string(kNotConnected);
    }
    TRY_ASSIGN(std::string text, read_lore_response(std::move(*response)));
    const auto reply = parse_strict_json(text);
    // Only the JSON value true counts; false, the string "true" or a missing member is an error,
    // and the token stays stored.
    if (!reply || !is_true(member_of(*reply, "connected"))) {
        return core::fail("ZANTO hat keinen gültigen Kontostatus geliefert.");
    }
    return text;
}

core::Result<std::string> disconnect_lore_account(platform::CredentialStore& credentials,
                                                  const LoreClientSettings& client) {
    TRY_ASSIGN(const auto token, read_lore_access_token(credentials));
    if (!token) {
        return std::string(kAlreadyDisconnected);
    }
    TRY_ASSIGN(auto http, build_lore_http_client(client));
    // Revoked, or a token the service no longer knows: either way it goes here too.
    const auto revoked = [](long code) { return is_success(code) || code == kUnauthorized; };
    // No content type and an empty body; the token alone says what to revoke. The body is read
    // only for statuses outside 2xx and 401, where it feeds the error message.
    auto response = http.send(post_request(std::string(kRevokePath), std::nullopt, {}, &*token),
                              kAccountCap, [&revoked](long code) { return !revoked(code); });
    // The service may still accept the token, so it is kept and the user can try again.
    if (!response) {
        return core::fail("Die App-Verbindung konnte auf ZANTO nicht widerrufen werden: " +
                          response.error());
    }
    if (revoked(response->head.status)) {
        // Deleted only after the service has answered. If the deletion fails, that error is
        // returned instead of the ok.
        TRY(delete_lore_access_token(credentials));
        return std::string(kDisconnected);
    }
    // Any other status fails with its status, or with a reading message; the token stays.
    const long status = response->head.status;
    TRY_ASSIGN(const std::string page, read_lore_text(std::move(*response)));
    return core::fail(lore_status_message(status, page));
}

}  // namespace zanto::lore
