// Downloading and uploading single entries against the fake lore service.

#include <string>

#include <gtest/gtest.h>

#include "lore/lore_constants.h"
#include "lore/testing/lore_service_fixture.h"
#include "lore/validate_lore_entry.h"

namespace zanto::lore {
namespace {

using fake_lore::ScriptedReply;

// Inside this namespace these two hide the constants of the same name in lore_constants.h. They
// include the "/lore" prefix that the client puts before its paths, because the fake service sees
// the full path.
constexpr const char* kDownloadPath = "/lore/api/download.php";
constexpr const char* kUploadPath = "/lore/api/upload.php";
constexpr const char* kBadId = "error: Der Online-Lore-Eintrag besitzt eine ungültige Kennung.";
constexpr const char* kConnectFirst = "error: Verbinde zuerst ein verifiziertes ZANTO-Konto.";

// A valid entry with uneven spacing, a padded name and additional members. Parsing it and writing
// it out again would change the bytes, so comparing with this string shows that the text was
// passed through untouched.
const std::string kEntryFile =
    "{\"format\":\"zanto-lore-entry\", \"formatVersion\":1,\"language\":\"de-CH\","
    "\"entry\":{\"name\":\" Der Mondturm "
    "\",\"content\":\"\",\"extra\":[1,2]},\"appVersion\":\"v1\"}";

class DownloadWebLore : public testing::LoreServiceTest {};

TEST_F(DownloadWebLore, SendsTheTrimmedIdAndAnswersTheFileAsReceived) {
    fake_.script(kDownloadPath, ScriptedReply().with_body(kEntryFile));
    EXPECT_EQ(call("download_web_lore", {{"loreId", " \tmondturm-0001\n"}}), kEntryFile);
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query,
              (std::multimap<std::string, std::string>{{"id", "mondturm-0001"}}));
}

TEST_F(DownloadWebLore, RefusesABadIdBeforeAnyRequest) {
    // One id has 7 characters, one contains a dot and one has 81 characters.
    for (const char* id : {"abcdefg", "mond.turm-0001",
                           "a234567890123456789012345678901234567890123456789012345678901234567890"
                           "12345678901"}) {
        EXPECT_EQ(call("download_web_lore", {{"loreId", id}}), kBadId) << id;
    }
    EXPECT_TRUE(fake_.requests().empty());
}

// The four replies are consumed in the order they are scripted, one per call, so the expectations
// below must keep that order. The first two fail in the entry check, the third on its status and
// the last on the size cap.
TEST_F(DownloadWebLore, ChecksTheReceivedFile) {
    fake_.script(kDownloadPath, ScriptedReply().with_body(""));
    fake_.script(kDownloadPath,
                 ScriptedReply().with_body(R"({"format":"zanto-lore-entry","formatVersion":1})"));
    fake_.script(kDownloadPath,
                 ScriptedReply().with_status(404).with_body(R"({"error":"not_found"})"));
    // One byte over the cap, 2,097,153 bytes, is the smallest body the client must refuse. The
    // size message comes from reading the response, before the entry itself is checked.
    fake_.script(kDownloadPath, ScriptedReply().with_body(kEntryFile).filled_to(kDownloadCap + 1));
    const core::Json id = {{"loreId", "mondturm-0001"}};
    EXPECT_EQ(call("download_web_lore", id),
              "error: Der Lore-Eintrag ist leer oder größer als 2 MB.");
    EXPECT_EQ(call("download_web_lore", id),
              "error: Der Lore-Eintrag enthält keine gültigen Eintragsdaten.");
    EXPECT_EQ(call("download_web_lore", id),
              "error: ZANTO meldet den HTTP-Status 404 Not Found: {\"error\":\"not_found\"}");
    EXPECT_EQ(call("download_web_lore", id),
              "error: Die Antwort von ZANTO überschreitet das zulässige Größenlimit.");
}

class UploadWebLore : public testing::LoreServiceTest {};

TEST_F(UploadWebLore, SendsThePayloadByteForByteWithTheToken) {
    store_token();
    const std::string reply = R"({"ok":true,"duplicate":true})";
    fake_.script(kUploadPath, ScriptedReply().with_body(reply));
    // Large enough that a client would otherwise ask to continue first.
    const std::string payload = kEntryFile + std::string(1'500'000, ' ');
    // The padding keeps the payload valid, since JSON allows trailing whitespace. A reply that
    // reports a duplicate still counts as success and is handed on unchanged.
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", payload}}), reply);
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, payload);
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(request.header("User-Agent"), "ZANTO/3.5.9 LoreClient");
    EXPECT_FALSE(request.has_header("Expect"));
}

TEST_F(UploadWebLore, ChecksThePayloadBeforeTheToken) {
    // A store that fails every call: reading the token would answer its message instead.
    credentials_->next_failure =
        platform::CredentialError{platform::CredentialFailure::other, "locked"};
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", "{}"}}),
              "error: Der Inhalt ist keine unterstützte einzelne ZANTO-Lore-Datei.");
    // The padding brings the payload to exactly kLoreEntryMaxBytes + 1 bytes: the entry's own size
    // cancels out, leaving the limit plus one.
    EXPECT_EQ(call("upload_web_lore",
                   {{"payloadJson",
                     kEntryFile + std::string(kLoreEntryMaxBytes - kEntryFile.size() + 1, ' ')}}),
              "error: Der Lore-Eintrag ist leer oder größer als 2 MB.");
    // With the store working again but still empty, the valid payload below gets past the entry
    // check and ends at the missing token instead of a store error.
    credentials_->next_failure.reset();
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", "not json"}}),
              "error: Der Lore-Eintrag enthält kein gültiges JSON.");
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", kEntryFile}}), kConnectFirst);
    EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(UploadWebLore, ARefusedTokenIsDeletedAndTheAccountThenReadsDisconnected) {
    store_token();
    // The body scripted here does not appear in the expected message, because the client stops
    // reading at a 401.
    fake_.script(kUploadPath,
                 ScriptedReply().with_status(401).with_body(R"({"error":"unauthorized"})"));
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", kEntryFile}}),
              "error: Die Kontoverbindung ist abgelaufen oder wurde widerrufen. Verbinde ZANTO "
              "erneut.");
    EXPECT_FALSE(has_token());
    EXPECT_EQ(call("lore_account_status"), R"({"connected":false})");
    // Still only the upload's request: with no token stored, the status command answers without
    // asking the service.
    EXPECT_EQ(fake_.requests().size(), 1U);
}

// Only a 401 means the token itself was refused. For a 403 the body is read and quoted in the
// error, and the account stays connected.
TEST_F(UploadWebLore, AnotherRefusalKeepsTheToken) {
    store_token();
    fake_.script(kUploadPath, ScriptedReply().with_status(403).with_body("Gesperrt"));
    EXPECT_EQ(call("upload_web_lore", {{"payloadJson", kEntryFile}}),
              "error: ZANTO meldet den HTTP-Status 403 Forbidden: Gesperrt");
    EXPECT_EQ(stored_token(), kToken);
}

// The token is stored first so that a request carrying it by mistake would be noticed. Nothing is
// scripted, so both commands have to succeed on the fake's default replies.
TEST_F(UploadWebLore, TheCatalogueAndTheDownloadNeverSendTheToken) {
    store_token();
    EXPECT_FALSE(call("list_web_lore").starts_with("error"));
    EXPECT_FALSE(call("download_web_lore", {{"loreId", "mondturm-0001"}}).starts_with("error"));
    for (const auto& request : fake_.requests()) {
        EXPECT_FALSE(request.has_header("Authorization")) << request.path;
    }
}

}  // namespace
}  // namespace zanto::lore
