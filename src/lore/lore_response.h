#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    // Every body byte that arrived, never more than the cap.
    std::string body;
};

// The body as text when it arrived whole, within the cap, as valid UTF-8, under a status from 200
// to 299; otherwise the sentence for the first of these that failed. A page of an error status
// is quoted with its first 600 characters.
core::Result<std::string> read_lore_response(LoreResponse response);

}  // namespace zanto::lore
