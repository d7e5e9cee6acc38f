/*
 * Checks the exact answer text that Session gives for single request lines, both well-formed and
 * malformed. Each table row pairs a request with its expected answer, and the one parameterized
 * test runs every row through a session on its own command harness. The rows cover errors raised
 * while reading the request as well as answers that come back from the dispatcher.
 */
#include "session.h"

#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::invoke {
namespace {

struct SessionCase {
    const char* request;
    const char* answer;
};

class SessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionTest, AnswersEachLineWithOneJsonLine) {
    testing::CommandHarness harness;
    const Session session(harness.dispatcher());
    // The whole string is compared, so spacing and error wording count too. The parse error texts
    // include the JSON library's own message and must be updated if that wording changes.
    EXPECT_EQ(session.answer(GetParam().request), GetParam().answer);
}

// A request without `args` is dispatched with an empty object, so the complaint about `key` comes
// from the command and not from the request parser. In `not json` the `n` could still begin
// `null`; the `o` rules that out, hence column 2 and last read 'no'.
INSTANTIATE_TEST_SUITE_P(
    Requests, SessionTest,
    ::testing::Values(
        SessionCase{R"({"cmd":"get_state","args":{"key":"missing"}})", R"({"ok":null})"},
        SessionCase{R"({"cmd":"get_state","args":{"key":""}})",
                    R"({"error":"Ein Speicherschlüssel ist ungültig."})"},
        SessionCase{
            R"({"cmd":"get_state"})",
            R"({"error":"invalid args `key` for command `get_state`: command get_state missing required key key"})"},
        SessionCase{
            R"({"cmd":"save_state_batch","args":{"entries":[{"key":"a","key":"b","value":"1"}]}})",
            R"({"error":"invalid args `entries` for command `save_state_batch`: duplicate field `key`"})"},
        SessionCase{
            R"({"cmd":"get_state","args":{"key":"a","key":"b"}})",
            R"({"error":"invalid args `key` for command `get_state`: duplicate field `key`"})"},
        // Repeats in the request but outside `args` are not the command's.
        SessionCase{
            R"({"cmd":"get_state","args":{"key":"missing"},"key":1,"key":2,"x":{"key":1,"key":2}})",
            R"({"ok":null})"},
        SessionCase{R"({"cmd":"nope","args":{}})", R"({"error":"Command nope not found"})"},
        SessionCase{
            "not json",
            R"({"error":"request is not valid JSON: parse error at line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no'"})"},
        SessionCase{
            "",
            R"({"error":"request is not valid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"})"},
        SessionCase{R"(["get_state"])", R"({"error":"request must be a JSON object"})"},
        SessionCase{R"({"args":{}})", R"({"error":"request lacks the string member `cmd`"})"},
        SessionCase{R"({"cmd":5})", R"({"error":"request lacks the string member `cmd`"})"},
        SessionCase{R"({"cmd":"get_state","args":[]})",
                    R"({"error":"request member `args` must be a JSON object"})"}));

}  // namespace
}  // namespace zanto::invoke
