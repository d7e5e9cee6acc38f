/*
 * Answers a lore client from a fixed table of published entries and a small account flow kept in
 * memory. The request's path and method pick the handler; catalog and download only read the
 * table, while the others work with issued codes and tokens under a mutex. A client starts a link,
 * polls with its device code until it receives an access token, and then sends that token as a
 * bearer header to see its account, upload or revoke. After revoking it has to link again.
 */
#include "default_lore_service.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "fake_lore_service.h"

namespace zanto::fake_lore {
namespace {

using Json = nlohmann::ordered_json;

// Plain pointers to string literals, so that the table can be constexpr.
struct PublishedEntry {
    const char* id;
    const char* name;
    const char* category;
    const char* keywords;
    const char* language;
    const char* content;
};

constexpr std::array<PublishedEntry, 2> kPublished{{
    {"mondturm-0001", "Der Mondturm", "location", "Turm, Mond, Sternwarte", "de",
     "Ein schmaler Turm aus hellem Stein, in dem nachts die Sterne gezählt werden."},
    {"old-harbor-0002", "The Old Harbor", "general", "harbor, ships", "en",
     "Fishing boats and a lighthouse that has not been lit for years."},
}};

// Json is the ordered variant, so members go out in the order in which the callers write them.
ScriptedReply json_reply(int status, const Json& body) {
    return ScriptedReply()
        .with_status(status)
        .with_header("Content-Type", "application/json; charset=utf-8")
        .with_body(body.dump());
}

ScriptedReply catalog() {
    Json entries = Json::array();
    for (const PublishedEntry& entry : kPublished) {
        entries.push_back({{"id", entry.id},
                           {"name", entry.name},
                           {"category", entry.category},
                           {"keywords", entry.keywords},
                           {"language", entry.language},
                           {"appVersion", "v3.5.9"},
                           {"updatedAt", "2026-11-02T10:00:00Z"},
                           {"sizeBytes", 640},
                           {"author", "Leser"},
                           {"downloads", 12}});
    }
    return json_reply(
        200, {{"format", "zanto-lore-catalog"}, {"formatVersion", 1}, {"entries", entries}});
}

ScriptedReply download(const RecordedRequest& request) {
    // A request without an id matches no entry and ends in the same 404 as an unknown one. The
    // comparison with end() has to come before id->second is read.
    const auto id = request.query.find("id");
    for (const PublishedEntry& entry : kPublished) {
        if (id != request.query.end() && id->second == entry.id) {
            // The clientEntryId is the published id with a prefix: old-harbor-0002 becomes
            // lore_old-harbor-0002.
            return json_reply(200, {{"format", "zanto-lore-entry"},
                                    {"formatVersion", 1},
                                    {"appVersion", "v3.5.9"},
                                    {"exportedAt", "2026-11-02T10:00:00.000Z"},
                                    {"clientEntryId", std::string("lore_") + entry.id},
                                    {"language", entry.language},
                                    {"translation", nullptr},
                                    {"entry",
                                     {{"name", entry.name},
                                      {"keywords", entry.keywords},
                                      {"content", entry.content},
                                      {"enabled", true},
                                      {"category", entry.category},
                                      {"parentLocation", nullptr},
                                      {"locationOwners", Json::array()},
                                      {"locationResidents", Json::array()}}}});
        }
    }
    return json_reply(404, {{"error", "not_found"}});
}

std::string numbered(const char* lead, int number) {
    // Padding to twelve digits gives codes of equal length: 7 becomes 000000000007. Sixteen bytes
    // leave room for a full int and the closing zero.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%012d", number);
    return std::string(lead) + digits;
}

std::string bearer_of(const RecordedRequest& request) {
    const std::string authorization = request.header("Authorization");
    // The scheme has to match letter for letter, with one space after it.
    const std::string lead = "Bearer ";
    return authorization.starts_with(lead) ? authorization.substr(lead.size()) : "";
}

}  // namespace

// Takes no lock itself; the handlers that touch shared members do. A known path with the wrong
// method falls through to the same 404 as an unknown path.
ScriptedReply DefaultLoreService::answer(const RecordedRequest& request) {
    const std::string& path = request.path;
    if (path == "/lore/api/index.php" && request.method == "GET") {
        return catalog();
    }
    if (path == "/lore/api/download.php" && request.method == "GET") {
        return download(request);
    }
    if (path == "/lore/api/auth/device-start.php" && request.method == "POST") {
        return link_start();
    }
    if (path == "/lore/api/auth/device-token.php" && request.method == "POST") {
        return link_poll(request);
    }
    if (path == "/lore/api/auth/me.php" && request.method == "GET") {
        return account_status(request);
    }
    if (path == "/lore/api/auth/revoke.php" && request.method == "POST") {
        return revoke(request);
    }
    if (path == "/lore/api/upload.php" && request.method == "POST") {
        return upload(request);
    }
    return json_reply(404, {{"error", "not_found"}});
}

ScriptedReply DefaultLoreService::link_start() {
    const std::lock_guard lock(mutex_);
    // Codes and tokens draw on one counter, so no number is given out twice: if this code ends in
    // 1, the next thing issued, code or token, ends in 2.
    const std::string device_code = numbered("fake-device-code-for-zanto-", ++issued_);
    polls_[device_code] = 0;
    return json_reply(200, {{"device_code", device_code},
                            {"user_code", "WXYZ-2345"},
                            {"expires_in", 600},
                            {"interval", 1}});
}

ScriptedReply DefaultLoreService::link_poll(const RecordedRequest& request) {
    // Parsed without exceptions and before the lock. Broken JSON, a missing member and a value
    // that is no string are all looked up as an empty code and refused like an unknown one.
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string device_code =
        body.is_object() && body.contains("device_code") && body["device_code"].is_string()
            ? body["device_code"].get<std::string>()
            : "";
    const std::lock_guard lock(mutex_);
    const auto found = polls_.find(device_code);
    if (found == polls_.end()) {
        return json_reply(400, {{"error", "invalid_grant"}});
    }
    // Compares the count from before the increment: the first poll sees 0 and is told to wait, the
    // second sees 1 and goes on to the token. A client thus has to poll twice.
    if (found->second++ == 0) {
        return json_reply(200, {{"status", "pending"}});
    }
    const std::string token = numbered("zanto_fake-access-token-0123456789-", ++issued_);
    tokens_.insert(token);
    // A code yields one token only; polling with it again answers invalid_grant. The iterator must
    // not be used after this.
    polls_.erase(found);
    return json_reply(200, {{"status", "connected"},
                            {"display_name", "Leser"},
                            {"access_token", token},
                            {"token_type", "Bearer"}});
}

// The caller must already hold mutex_, as the three handlers below do, so that the check and what
// follows from it see the same set of tokens.
bool DefaultLoreService::knows_token(const RecordedRequest& request) {
    return tokens_.contains(bearer_of(request));
}

ScriptedReply DefaultLoreService::account_status(const RecordedRequest& request) {
    const std::lock_guard lock(mutex_);
    if (!knows_token(request)) {
        return json_reply(401, {{"error", "unauthorized"}});
    }
    return json_reply(
        200, {{"connected", true}, {"user", {{"displayName", "Leser"}, {"role", "user"}}}});
}

ScriptedReply DefaultLoreService::revoke(const RecordedRequest& request) {
    const std::lock_guard lock(mutex_);
    if (!knows_token(request)) {
        return json_reply(401, {{"error", "unauthorized"}});
    }
    // The request has not changed since the check, so this removes the very token that passed it.
    // The same header then gets 401 everywhere, from a second revoke too.
    tokens_.erase(bearer_of(request));
    return ScriptedReply().with_status(204);
}

// The body is not looked at: with a known token every upload gets the same answer, and sending an
// entry twice is not reported as a duplicate.
ScriptedReply DefaultLoreService::upload(const RecordedRequest& request) {
    const std::lock_guard lock(mutex_);
    if (!knows_token(request)) {
        return json_reply(401, {{"error", "unauthorized"}});
    }
    return json_reply(200, {{"ok", true}, {"duplicate", false}, {"status", "pending_review"}});
}

}  // namespace zanto::fake_lore
