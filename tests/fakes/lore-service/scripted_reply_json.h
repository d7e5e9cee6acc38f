#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "scripted_reply.h"

namespace zanto::fake_lore {

struct RecordedRequest;

// A reply as a web test scripts it over the fake's control paths:
// {"status": 401, "headers": {"Location": "..."}, "body": "...", "fillTo": 1048577,
//  "chunked": true, "delayMs": 200, "stall": "before_head" | "during_body"}; every member optional.
// Throws nlohmann's exceptions for members of the wrong kind.
ScriptedReply scripted_reply_from_json(const nlohmann::json& value);

nlohmann::json requests_to_json(const std::vector<RecordedRequest>& requests);

}  // namespace zanto::fake_lore
