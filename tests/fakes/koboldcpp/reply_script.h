#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zanto::fake_kobold {

// How the fake answers one chat completion. Tests queue these under /__fake/replies; without one
// queued the fake answers kDefaultReplyText.
struct ReplyScript {
    // A status other than 2xx answers `error_body` as plain text instead of a completion.
    int status = 200;
    std::string error_body;
    // The pieces of the reply: one streamed event each.
    std::vector<std::string> chunks;
    std::string finish_reason = "stop";
    // Waited before each piece.
    int delay_ms = 0;
    // After this many pieces (at most all of them) the stream waits until a release is posted
    // after the request arrived, or until the client goes away.
    std::optional<std::size_t> hold_after;
    // When given, reported as usage.completion_tokens (streamed: in the final event).
    std::optional<int> completion_tokens;
    // A broken stream, as a crashing or hostile server sends it; empty for a well-formed one.
    // "close_at_once", "cut_mid_line", "invalid_utf8", "long_line" or "idle" (README).
    std::string fault;
    // The length of the content that "long_line" sends in one line.
    std::size_t long_line_bytes = 50 * 1024 * 1024;
};

inline constexpr const char* kDefaultReplyText = "This is the fake KoboldCpp speaking.";

// {"text": "..."} (split into words) or {"chunks": [...]}, with the optional members "status",
// "error_body", "finish_reason", "delay_ms", "hold_after", "completion_tokens", "fault" and
// "long_line_bytes". Throws nlohmann's exception on a malformed script or an unknown fault.
ReplyScript parse_reply_script(const nlohmann::json& script);

ReplyScript default_reply();

std::string whole_text(const ReplyScript& reply);

}  // namespace zanto::fake_kobold
