/*
 * Turns a test's JSON description of an answer into a ReplyScript and joins its pieces back into
 * the whole text. Members left out keep the struct's defaults, and the default reply is simply the
 * parse of an empty object.
 */
#include "reply_script.h"

#include <algorithm>

namespace zanto::fake_kobold {
namespace {

// "a b c" as "a ", "b ", "c": the way a model streams, one word after another.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = text.find(' ', start);
        // The space stays with the word before it, so the joined pieces give back the exact text.
        // An empty text yields no pieces.
        const std::size_t end = space == std::string::npos ? text.size() : space + 1;
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace

ReplyScript parse_reply_script(const nlohmann::json& script) {
    ReplyScript reply;
    // When both are given, "chunks" wins and "text" is not read.
    reply.chunks = script.contains("chunks")
                       ? script.at("chunks").get<std::vector<std::string>>()
                       : words_of(script.value("text", std::string(kDefaultReplyText)));
    reply.status = script.value("status", reply.status);
    reply.error_body = script.value("error_body", reply.error_body);
    reply.finish_reason = script.value("finish_reason", reply.finish_reason);
    reply.delay_ms = script.value("delay_ms", reply.delay_ms);
    if (script.contains("hold_after")) {
        // Capped so that the hold can still be met: 10 for a reply of three pieces becomes 3,
        // which holds just before the final events. Uncapped, it would equal no count of sent
        // pieces and the stream would not stop.
        reply.hold_after =
            std::min(script.at("hold_after").get<std::size_t>(), reply.chunks.size());
    }
    if (script.contains("completion_tokens")) {
        reply.completion_tokens = script.at("completion_tokens").get<int>();
    }
    reply.fault = script.value("fault", reply.fault);
    if (!reply.fault.empty() && reply.fault != "close_at_once" && reply.fault != "cut_mid_line" &&
        reply.fault != "invalid_utf8" && reply.fault != "long_line" && reply.fault != "idle") {
        throw nlohmann::json::other_error::create(501, "unknown fault " + reply.fault, nullptr);
    }
    reply.long_line_bytes = script.value("long_line_bytes", reply.long_line_bytes);
    return reply;
}

ReplyScript default_reply() {
    return parse_reply_script(nlohmann::json::object());
}

std::string whole_text(const ReplyScript& reply) {
    std::string text;
    for (const std::string& chunk : reply.chunks) {
        text += chunk;
    }
    return text;
}

}  // namespace zanto::fake_kobold
