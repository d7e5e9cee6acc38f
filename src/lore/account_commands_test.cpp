// The account link, its status and its disconnection against the fake lore service.

#include <string>

#include <gtest/gtest.h>

#include "lore/testing/lore_service_fixture.h"

namespace zanto::lore {
namespace {

using fake_lore::ScriptedReply;

// Written out instead of taken from the client's constants, so that a changed path there makes
// these tests fail.
constexpr const char* kStartPath = "/lore/api/auth/device-start.php";
constexpr const char* kTokenPath = "/lore/api/auth/device-token.php";
constexpr const char* kStatusPath = "/lore/api/auth/me.php";
constexpr const char* kRevokePath = "/lore/api/auth/revoke.php";
// A failed command reaches the tests as its message with "error: " in front, so successes and
// failures are compared as plain strings.
constexpr const char* kInvalidCode = "error: ZANTO hat einen ungültigen Verbindungscode geliefert.";
constexpr const char* kBadToken = "error: ZANTO hat keinen gültigen App-Zugang geliefert.";
constexpr const char* kNotConnected = R"({"connected":false})";

// Well inside the accepted lengths: the cases below show 31 characters refused, 160 accepted and
// 161 refused.
const std::string kDeviceCode(40, 'd');

// Joins the text by hand without escaping, so the codes must not contain quotes or backslashes.
// This also lets a test compare the answer byte for byte with what the service sent.
std::string start_reply(const std::string& device_code, const std::string& user_code) {
    return R"({"device_code":")" + device_code + R"(","user_code":")" + user_code +
           R"(","expires_in":600,"interval":5})";
}

class BeginLoreAccountLink : public testing::LoreServiceTest {};

// The leading space and the final newline would be lost if the reply were parsed and written
// again, so equality proves the original text is handed on.
TEST_F(BeginLoreAccountLink, OpensTheConnectPageAndAnswersTheReplyAsReceived) {
    const std::string reply = " " + start_reply(kDeviceCode, "WXYZ-2345") + "\n";
    fake_.script(kStartPath, ScriptedReply().with_body(reply));
    EXPECT_EQ(call("begin_lore_account_link"), reply);
    EXPECT_EQ(harness_.url_opener().opened,
              std::vector<std::string>{
                  "https://zanto.example/lore/account/?view=connect&code=WXYZ-2345"});
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"client_name":"ZANTO Desktop 3.5.9"})");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
}

// The reply is whole JSON text, so a case can also leave out a member or give it the wrong type.
// The flag decides both the expected answer and whether a page may open.
struct CodeCase {
    const char* name;
    std::string reply;
    bool valid;
};

class BeginLinkCodes : public testing::LoreServiceTest,
                       public ::testing::WithParamInterface<CodeCase> {};

// Counting the opened pages matters as much as the answer: a refused code must not have reached
// the browser before the error.
TEST_P(BeginLinkCodes, OpensThePageOnlyForValidCodes) {
    fake_.script(kStartPath, ScriptedReply().with_body(GetParam().reply));
    const std::string answer = call("begin_lore_account_link");
    EXPECT_EQ(answer, GetParam().valid ? GetParam().reply : kInvalidCode);
    EXPECT_EQ(harness_.url_opener().opened.size(), GetParam().valid ? 1U : 0U);
}

// A user code is four characters, a dash and four more: "WXYZ-234" is one short with eight,
// "WXYZ-23456" one too long with ten. The device cases use a good user code, so that only the
// device code can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Replies, BeginLinkCodes,
    ::testing::Values(
        CodeCase{"digits_and_dash", start_reply(kDeviceCode, "A1B2-C3D4"), true},
        CodeCase{"lower_case", start_reply(kDeviceCode, "wxyz-2345"), false},
        CodeCase{"underscore", start_reply(kDeviceCode, "WXYZ_2345"), false},
        CodeCase{"eight", start_reply(kDeviceCode, "WXYZ-234"), false},
        CodeCase{"ten", start_reply(kDeviceCode, "WXYZ-23456"), false},
        CodeCase{"device_31", start_reply(std::string(31, 'd'), "WXYZ-2345"), false},
        CodeCase{"device_160", start_reply(std::string(160, 'd'), "WXYZ-2345"), true},
        CodeCase{"device_161", start_reply(std::string(161, 'd'), "WXYZ-2345"), false},
        CodeCase{"device_missing", R"({"user_code":"WXYZ-2345"})", false},
        CodeCase{"device_number", R"({"device_code":7,"user_code":"WXYZ-2345"})", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BeginLoreAccountLink, ReportsABrowserThatCannotBeOpened) {
    harness_.url_opener().failure = "no browser";
    EXPECT_EQ(call("begin_lore_account_link"),
              "error: Die sichere Kontoseite konnte nicht im Standardbrowser geöffnet werden: no "
              "browser");
    // The browser failure is still set, yet the answer is now the parse error: the reply is
    // checked before the browser is tried.
    fake_.script(kStartPath, ScriptedReply().with_body("<html>"));
    EXPECT_EQ(call("begin_lore_account_link"),
              "error: ZANTO hat keine gültige Kontoverbindung geliefert.");
}

class PollLoreAccountLink : public testing::LoreServiceTest {
protected:
    // Scripts the reply first, then polls. Meant for codes that get as far as a request; the bad
    // code test calls the command directly.
    std::string poll(const std::string& reply, const std::string& code = kDeviceCode) {
        fake_.script(kTokenPath, ScriptedReply().with_body(reply));
        return call("poll_lore_account_link", {{"deviceCode", code}});
    }
};

TEST_F(PollLoreAccountLink, SendsTheTrimmedCodeAndAnswersPendingAsReceived) {
    // Odd spacing and "b" before "a" would both change if the pending reply went through the
    // compact, sorted writer used for connected ones.
    const std::string pending = "{ \"status\" : \"pending\", \"b\":1, \"a\":2 }";
    EXPECT_EQ(poll(pending, "  " + kDeviceCode + "\t\n"), pending);
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].body, R"({"device_code":")" + kDeviceCode + R"("})");
    EXPECT_FALSE(has_token());
}

TEST_F(PollLoreAccountLink, RefusesABadCodeBeforeAnyRequest) {
    // One 'd' fewer than 32, with no surrounding white space, so trimming plays no part in the
    // refusal.
    EXPECT_EQ(call("poll_lore_account_link", {{"deviceCode", std::string(31, 'd')}}),
              "error: Der Verbindungscode ist ungültig oder abgelaufen.");
    EXPECT_TRUE(fake_.requests().empty());
}

// The status comes first in the reply but last in the answer, because the rest is written again
// with sorted keys. Both the token and its type are gone from it.
TEST_F(PollLoreAccountLink, StoresTheTokenOfAConnectedReplyAndAnswersTheRestWithoutIt) {
    const std::string token = "zanto_" + std::string(40, 'T');
    EXPECT_EQ(poll(R"({"status":"connected","display_name":"Leser","access_token":")" + token +
                   R"(","token_type":"Bearer"})"),
              R"({"display_name":"Leser","status":"connected"})");
    EXPECT_EQ(stored_token(), token);
}

// The member is raw JSON text with its leading comma, spliced in behind the status. An empty text
// therefore yields a valid reply without any token.
struct TokenCase {
    const char* name;
    std::string token_member;
    std::string answer;
};

// Derives from the poll fixture to reuse its helper, and adds the parameter.
class PollTokens : public PollLoreAccountLink, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(PollTokens, StoresOnlyTokensOfTheServiceForm) {
    // A token from an earlier link is in place, so the last check shows that a bad reply neither
    // replaces nor deletes it.
    store_token();
    EXPECT_EQ(poll(R"({"status":"connected")" + GetParam().token_member + "}"), GetParam().answer);
    EXPECT_EQ(stored_token(), kToken);
}

// Each of the first three breaks one rule. "37_bytes" is the 6 of the prefix plus 31; "with_dot"
// has 6 + 39 + 1 = 46 bytes, as long as the token accepted above, so only the dot can be at fault.
// The last two find no string to store and fail earlier, hence the other message.
INSTANTIATE_TEST_SUITE_P(
    Replies, PollTokens,
    ::testing::Values(TokenCase{"without_prefix",
                                R"(,"access_token":")" + std::string(40, 'T') + "\"", kBadToken},
                      TokenCase{"37_bytes",
                                R"(,"access_token":"zanto_)" + std::string(31, 'T') + "\"",
                                kBadToken},
                      TokenCase{"with_dot",
                                R"(,"access_token":"zanto_)" + std::string(39, 'T') + ".\"",
                                kBadToken},
                      TokenCase{"missing", "", "error: ZANTO hat keinen App-Zugang geliefert."},
                      TokenCase{"number", R"(,"access_token":5)",
                                "error: ZANTO hat keinen App-Zugang geliefert."}),
    [](const auto& test) { return std::string(test.param.name); });

// The status is compared exactly, so a capital letter is enough to make it unknown. The array is
// valid JSON without a status member and gets the same answer; the bare word is not JSON and fails
// at parsing.
TEST_F(PollLoreAccountLink, RefusesUnknownStatusesAndNonJson) {
    constexpr const char* kUnknown =
        "error: ZANTO hat einen unbekannten Verbindungsstatus geliefert.";
    EXPECT_EQ(poll(R"({"status":"Pending"})"), kUnknown);
    EXPECT_EQ(poll(R"({"state":"pending"})"), kUnknown);
    EXPECT_EQ(poll(R"(["pending"])"), kUnknown);
    EXPECT_EQ(poll("pending"),
              "error: ZANTO hat keine gültige Antwort zur Kontoverbindung geliefert.");
}

class LoreAccountStatus : public testing::LoreServiceTest {};

TEST_F(LoreAccountStatus, AnswersDisconnectedWithoutARequestWhenNoTokenIsStored) {
    EXPECT_EQ(call("lore_account_status"), kNotConnected);
    // A stored text that lacks the token form counts as no token. It is removed during reading, so
    // the service never sees it.
    store_token("not-a-token");
    EXPECT_EQ(call("lore_account_status"), kNotConnected);
    EXPECT_FALSE(has_token());
    EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(LoreAccountStatus, AnswersTheServiceReplyForTheStoredToken) {
    store_token();
    const std::string reply = R"({"connected":true,"user":{"displayName":"Leser","role":"user"}})";
    fake_.script(kStatusPath, ScriptedReply().with_body(reply));
    EXPECT_EQ(call("lore_account_status"), reply);
    ASSERT_EQ(fake_.requests().size(), 1U);
    EXPECT_EQ(fake_.requests()[0].header("Authorization"), std::string("Bearer ") + kToken);
}

TEST_F(LoreAccountStatus, KeepsTheTokenWhenTheReplyIsNotConnected) {
    store_token();
    // A false, a string instead of a boolean, and no JSON at all. None of them is a 401, so none
    // may cost the user the stored token.
    for (const char* reply : {R"({"connected":false})", R"({"connected":"true"})", "ok"}) {
        fake_.script(kStatusPath, ScriptedReply().with_body(reply));
        EXPECT_EQ(call("lore_account_status"),
                  "error: ZANTO hat keinen gültigen Kontostatus geliefert.")
            << reply;
    }
    EXPECT_EQ(stored_token(), kToken);
}

TEST_F(LoreAccountStatus, ARefusedTokenIsDeletedWithoutReadingItsAnnouncedAnswer) {
    store_token();
    // The ten million bytes would make reading the body costly or fail; the expected answer shows
    // that the status alone decides.
    fake_.script(kStatusPath, ScriptedReply().with_status(401).filled_to(10'000'000));
    EXPECT_EQ(call("lore_account_status"), kNotConnected);
    EXPECT_FALSE(has_token());
}

TEST_F(LoreAccountStatus, ReportsAStoreItCannotReach) {
    // Set anew before each call, once per kind of failure, because an unavailable store and any
    // other store error have different messages.
    credentials_->next_failure =
        platform::CredentialError{platform::CredentialFailure::unavailable, "no keyring"};
    EXPECT_EQ(call("lore_account_status"),
              "error: Der sichere Windows-Anmeldespeicher ist nicht verfügbar: no keyring");
    credentials_->next_failure =
        platform::CredentialError{platform::CredentialFailure::other, "locked"};
    EXPECT_EQ(call("lore_account_status"),
              "error: Das ZANTO-Konto konnte nicht aus dem sicheren Windows-Anmeldespeicher "
              "gelesen werden: locked");
}

// The last member tells whether the token must still be stored afterwards, which is the case only
// when the revocation failed.
struct RevokeCase {
    const char* name;
    ScriptedReply reply;
    std::string answer;
    bool token_kept;
};

class DisconnectLoreAccount : public testing::LoreServiceTest,
                              public ::testing::WithParamInterface<RevokeCase> {};

TEST_P(DisconnectLoreAccount, DeletesTheTokenWhenTheServiceNoLongerHoldsIt) {
    store_token();
    fake_.script(kRevokePath, GetParam().reply);
    EXPECT_EQ(call("disconnect_lore_account"), GetParam().answer);
    EXPECT_EQ(has_token(), GetParam().token_kept);
    // These request checks hold for all cases, the failing one included: exactly one POST with an
    // explicit zero length, no content type and the stored token.
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].header("Content-Length"), "0");
    EXPECT_FALSE(requests[0].has_header("Content-Type"));
    EXPECT_EQ(requests[0].header("Authorization"), std::string("Bearer ") + kToken);
}

// The 200 with a body that is not JSON shows that a success is judged by its status alone. The 401
// counts as disconnected as well, with its large body ignored. Only the 500 has its body read, and
// "Wartung" ends up in the message.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DisconnectLoreAccount,
    ::testing::Values(
        RevokeCase{"revoked_204", ScriptedReply().with_status(204), R"({"ok":true})", false},
        RevokeCase{"revoked_200", ScriptedReply().with_status(200).with_body("not even json"),
                   R"({"ok":true})", false},
        RevokeCase{"unknown_401", ScriptedReply().with_status(401).filled_to(10'000'000),
                   R"({"ok":true})", false},
        RevokeCase{"failed_500", ScriptedReply().with_status(500).with_body("Wartung"),
                   "error: ZANTO meldet den HTTP-Status 500 Internal Server Error: Wartung", true}),
    [](const auto& test) { return std::string(test.param.name); });

// Uses the status fixture because it needs no parameter, unlike the disconnect fixture above. With
// nothing stored, disconnecting is a success and not an error.
TEST_F(LoreAccountStatus, DisconnectingWithoutATokenSendsNothing) {
    EXPECT_EQ(call("disconnect_lore_account"), R"({"ok":true,"alreadyDisconnected":true})");
    EXPECT_TRUE(fake_.requests().empty());
}

}  // namespace
}  // namespace zanto::lore
