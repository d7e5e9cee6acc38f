// How every lore command reads an answer, seen through the catalogue command against the fake
// service: caps both ways, UTF-8 before status, status messages with their excerpts, redirects,
// time limits and the transport's own refusals.

#include <string>

#include <gtest/gtest.h>

#include "lore/lore_constants.h"
#include "lore/testing/lore_service_fixture.h"

namespace zanto::lore {
namespace {

using fake_lore::Framing;
using fake_lore::ScriptedReply;
using fake_lore::Stall;

constexpr const char* kCatalogPath = "/lore/api/index.php";
// Also the expected beginning of the answers padded up to the cap.
const std::string kEmptyCatalog =
    R"({"format":"zanto-lore-catalog","formatVersion":1,"entries":[]})";
constexpr const char* kTooLarge =
    "error: Die Antwort von ZANTO überschreitet das zulässige Größenlimit.";
constexpr const char* kNotUtf8 = "error: ZANTO hat keine gültige UTF-8-Antwort geliefert.";

// The count is of copies, not bytes: repeated(600, "ß") is 1200 bytes long.
std::string repeated(std::size_t count, const std::string& piece) {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

// One scripted reply with the answer the command must give to it. Leaving out the size asks for an
// exact match; giving one asks for that many bytes and a matching beginning, so the cap-sized
// cases need not spell out their padding.
struct ReadCase {
    ReadCase(const char* case_name, ScriptedReply scripted, std::string expected,
             std::size_t expected_size = 0)
        : name(case_name),
          reply(std::move(scripted)),
          answer(std::move(expected)),
          answer_size(expected_size) {}

    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    ScriptedReply reply;
    // The whole answer, or, for a long one (`answer_size` bytes), what it begins with.
    std::string answer;
    // In bytes; 0 means that `answer` is the whole answer.
    std::size_t answer_size;
};

class ReadLoreResponse : public testing::LoreServiceTest,
                         public ::testing::WithParamInterface<ReadCase> {};

// Runs the catalogue command once against the scripted reply and compares what it answers, text
// and failures alike.
TEST_P(ReadLoreResponse, AnswersTheTextOrTheFirstFailingStep) {
    fake_.script(kCatalogPath, GetParam().reply);
    const std::string answer = call("list_web_lore");
    if (GetParam().answer_size == 0) {
        EXPECT_EQ(answer, GetParam().answer);
    } else {
        EXPECT_EQ(answer.size(), GetParam().answer_size);
        // Prints only the first 200 bytes on failure, since the answer can be as long as the cap.
        EXPECT_TRUE(answer.starts_with(GetParam().answer)) << answer.substr(0, 200);
    }
    // One request exactly: an error status is not retried, and the 302 case would show a second
    // request if its Location were followed.
    EXPECT_EQ(fake_.requests().size(), 1U);
}

// A catalogue padded to exactly `size` bytes. A chunked reply carries no Content-Length, so the
// client can notice the cap only by counting what arrives; an announced one can be refused by its
// length. Both ways need their own case at the cap and one byte above it.
ScriptedReply catalog_of_size(std::size_t size, Framing framing) {
    ScriptedReply reply = ScriptedReply().with_body(kEmptyCatalog).filled_to(size);
    return framing == Framing::chunked ? reply.chunked() : reply;
}

// `characters` counts the pieces after the lead, not the whole page: page_of("  \n", 597, "x") has
// 3 + 597 = 600 characters.
std::string page_of(const std::string& lead, std::size_t characters, const std::string& piece) {
    return lead + repeated(characters, piece);
}

// The long 503 page has 3 + 1997 = 2000 characters and is cut to 600, its 3 leading blanks
// included, which leaves 597 "x". The "ß" page shows that the cut counts characters, as 600 of
// them fill 1200 bytes. In the invalid UTF-8 case C3 opens a two-byte character, but 28 cannot
// continue it. The 500 page ending in FF gets the UTF-8 message because that check precedes the
// status. The last case nests 128 arrays inside the outer object, 129 levels in all.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadLoreResponse,
    ::testing::Values(
        ReadCase{"exactly_the_cap_announced", catalog_of_size(kCatalogCap, Framing::announced),
                 kEmptyCatalog, kCatalogCap},
        ReadCase{"exactly_the_cap_while_reading", catalog_of_size(kCatalogCap, Framing::chunked),
                 kEmptyCatalog, kCatalogCap},
        ReadCase{"one_byte_over_announced", catalog_of_size(kCatalogCap + 1, Framing::announced),
                 kTooLarge},
        ReadCase{"one_byte_over_while_reading", catalog_of_size(kCatalogCap + 1, Framing::chunked),
                 kTooLarge},
        ReadCase{"invalid_utf8", ScriptedReply().with_body("{\"format\":\"\xC3\x28\"}"), kNotUtf8},
        ReadCase{"invalid_utf8_error_page",
                 ScriptedReply().with_status(500).with_body("Fehler \xFF"), kNotUtf8},
        ReadCase{"404_empty", ScriptedReply().with_status(404),
                 "error: ZANTO meldet den HTTP-Status 404 Not Found."},
        ReadCase{"404_blanks", ScriptedReply().with_status(404).with_body(" \r\n\t\n  "),
                 "error: ZANTO meldet den HTTP-Status 404 Not Found."},
        ReadCase{"503_long_page",
                 ScriptedReply().with_status(503).with_body(page_of("  \n", 1997, "x")),
                 "error: ZANTO meldet den HTTP-Status 503 Service Unavailable: " +
                     page_of("  \n", 597, "x")},
        ReadCase{
            "503_two_byte_page", ScriptedReply().with_status(503).with_body(repeated(1000, "ß")),
            "error: ZANTO meldet den HTTP-Status 503 Service Unavailable: " + repeated(600, "ß")},
        ReadCase{"302_not_followed",
                 ScriptedReply().with_status(302).with_header(
                     "Location", "https://zanto.example/lore/api/elsewhere.php"),
                 "error: ZANTO meldet den HTTP-Status 302 Found."},
        ReadCase{"599_without_phrase", ScriptedReply().with_status(599).with_body("kaputt"),
                 "error: ZANTO meldet den HTTP-Status 599 <unknown status code>: kaputt"},
        ReadCase{"catalog_returned_unchanged",
                 ScriptedReply().with_body(
                     " {\"entries\":[],\"formatVersion\":1,\"format\":\"zanto-lore-catalog\","
                     "\"x\":\"ä\"}\n"),
                 " {\"entries\":[],\"formatVersion\":1,\"format\":\"zanto-lore-catalog\","
                 "\"x\":\"ä\"}\n"},
        ReadCase{"catalog_version_float",
                 ScriptedReply().with_body(
                     R"({"format":"zanto-lore-catalog","formatVersion":1.0,"entries":[]})"),
                 "error: Der Lore-Katalog auf ZANTO besitzt ein unbekanntes Format."},
        ReadCase{"catalog_entries_object",
                 ScriptedReply().with_body(
                     R"({"format":"zanto-lore-catalog","formatVersion":1,"entries":{}})"),
                 "error: Der Lore-Katalog auf ZANTO besitzt ein unbekanntes Format."},
        ReadCase{"catalog_top_level_array", ScriptedReply().with_body("[" + kEmptyCatalog + "]"),
                 "error: Der Lore-Katalog auf ZANTO besitzt ein unbekanntes Format."},
        ReadCase{"catalog_not_json", ScriptedReply().with_body("<html>Wartung</html>"),
                 "error: Der Lore-Katalog auf ZANTO enthält kein gültiges JSON."},
        ReadCase{"catalog_129_levels",
                 ScriptedReply().with_body(
                     R"({"format":"zanto-lore-catalog","formatVersion":1,"entries":)" +
                     repeated(128, "[") + repeated(128, "]") + "}"),
                 "error: Der Lore-Katalog auf ZANTO enthält kein gültiges JSON."}),
    [](const auto& test) { return std::string(test.param.name); });

// Failures that come from the connection rather than from the reply's content. They are provoked
// by changing single settings of a client that otherwise reaches the same fake service.
class LoreTransport : public testing::LoreServiceTest {
protected:
    // The catalogue through a client with other settings than the fixture's.
    std::string list_with(const LoreClientSettings& settings) {
        // A harness of its own for each call, so changed settings do not reach the fixture's
        // client.
        zanto::testing::CommandHarness harness(settings);
        auto answer = harness.call("list_web_lore", core::Json::object());
        // Folds success and failure into one string, with the "error: " lead that the expected
        // texts carry.
        return answer ? answer->get<std::string>() : "error: " + answer.error();
    }

    // Lowers the limit for the whole exchange to one second, so a stalled reply ends the call
    // soon.
    LoreClientSettings quick() const {
        LoreClientSettings settings = settings_for(fake_);
        settings.total_timeout = std::chrono::milliseconds(1'000);
        return settings;
    }
};

// The head has arrived before the stall, so the failure belongs to the body and gets the reading
// sentence. Only the beginning is compared, because the transport's own reason follows it.
TEST_F(LoreTransport, ABodyUnfinishedAtTheTimeLimitFailsAsARead) {
    fake_.script(
        kCatalogPath,
        ScriptedReply().with_body(kEmptyCatalog).filled_to(4096).stalling(Stall::during_body));
    const std::string answer = list_with(quick());
    // Only after the answer is in: released earlier, the reply could finish and the time limit
    // would not be tested.
    fake_.release_stalls();
    EXPECT_TRUE(answer.starts_with("error: Die Antwort von ZANTO konnte nicht gelesen werden: "))
        << answer;
}

// The counterpart to the stalled body: without a head the send itself fails, so the command
// answers that the catalogue is not reachable instead of that it could not be read.
TEST_F(LoreTransport, AHeadUnfinishedAtTheTimeLimitFailsAsSending) {
    fake_.script(kCatalogPath,
                 ScriptedReply().with_body(kEmptyCatalog).stalling(Stall::before_head));
    const std::string answer = list_with(quick());
    fake_.release_stalls();
    EXPECT_TRUE(answer.starts_with("error: Der Lore-Katalog auf ZANTO ist nicht erreichbar: "))
        << answer;
}

// A second fake service supplies the certificate authority, while the connection still goes to the
// first. The client then trusts only an authority that did not sign the certificate it is shown.
TEST_F(LoreTransport, ACertificateFromAnotherAuthorityFailsWhenSent) {
    const zanto::testing::TempDir other_folder;
    const fake_lore::FakeLoreService other(other_folder.path());
    LoreClientSettings settings = settings_for(fake_);
    settings.ca_file = other.ca_file();
    const std::string answer = list_with(settings);
    EXPECT_TRUE(answer.starts_with("error: Der Lore-Katalog auf ZANTO ist nicht erreichbar: "))
        << answer;
    // The handshake fails before any HTTP is sent, so the service has no request to record.
    EXPECT_TRUE(fake_.requests().empty());
}

// The client accepts https only, so a plain http origin is refused when the request is sent, with
// the same sentence as an unreachable service.
TEST_F(LoreTransport, AnOriginThatIsNotHttpsFailsWhenSent) {
    LoreClientSettings settings = settings_for(fake_);
    settings.origin = "http://zanto.example";
    const std::string answer = list_with(settings);
    EXPECT_TRUE(answer.starts_with("error: Der Lore-Katalog auf ZANTO ist nicht erreichbar: "))
        << answer;
    // Shows that the refusal comes before anything reaches the service.
    EXPECT_TRUE(fake_.requests().empty());
}

// The connection goes to the fake service, yet the Host header must still name the real one.
TEST_F(LoreTransport, SendsOnlyTheServiceHeadersToTheServiceName) {
    EXPECT_TRUE(call("list_web_lore").starts_with("{\"format\":\"zanto-lore-catalog\""));
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/lore/api/index.php");
    EXPECT_EQ(request.header("Host"), "zanto.example");
    EXPECT_EQ(request.header("User-Agent"), "ZANTO/3.5.9 LoreClient");
    // A catalogue request has no token and no body, and the client asks for no compression and
    // keeps no cookies, so none of these headers may appear.
    for (const char* absent : {"Accept-Encoding", "Cookie", "Authorization", "Content-Type"}) {
        EXPECT_FALSE(request.has_header(absent)) << absent;
    }
}

}  // namespace
}  // namespace zanto::lore
