#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace zanto::lore {

// What a response said before its body: the status and, when the server sent one, the body's
// announced length.
struct ResponseHead {
    long status = 0;
    std::optional<std::uint64_t> announced_length;
};

// How reading the body ended.
enum class BodyEnd {
    complete,
    // The announced length or the bytes that arrived passed the cap; reading stopped there.
    over_cap,
    // The transport failed or the time ran out while the body arrived.
    read_failed,
    // The command chose not to read it for this status.
    not_read,
};

struct LoreResponse {
    ResponseHead head;
    BodyEnd end = BodyEnd::complete;
    // The transport's reason when reading failed.
    std::string read_error;
    // The whole body once it arrived complete; empty otherwise.
    std::string body;
};

// The body as text when it arrived whole, within the cap and as valid UTF-8, whatever the status;
// otherwise the sentence for the first of these that failed.
core::Result<std::string> read_lore_text(LoreResponse response);

// The same, and only under a status from 200 to 299; another status fails with its status message.
// An error page that is not UTF-8 gets the UTF-8 message, not the status one.
core::Result<std::string> read_lore_response(LoreResponse response);

// "ZANTO meldet den HTTP-Status 503 Service Unavailable: ...": a status outside 200 to 299 with
// the first 600 characters of its page, or without them when they are blank.
std::string lore_status_message(long status, std::string_view page);

}  // namespace zanto::lore
