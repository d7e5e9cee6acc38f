/*
 * Translates between the JSON of the control paths and the service's own types. One function
 * builds a reply from an order, filling missing members with defaults and throwing on wrong kinds
 * or an unknown stall; the other lists recorded requests for a test in another process.
 */
#include "scripted_reply_json.h"

#include <stdexcept>
#include <string>

#include "fake_lore_service.h"

namespace zanto::fake_lore {

ScriptedReply scripted_reply_from_json(const nlohmann::json& value) {
    ScriptedReply reply;
    reply.status = value.value("status", 200);
    // Kept in a variable because items() only refers to it and it must last through the loop.
    const nlohmann::json headers = value.value("headers", nlohmann::json::object());
    for (const auto& [name, text] : headers.items()) {
        reply.headers.emplace_back(name, text.get<std::string>());
    }
    reply.body = value.value("body", std::string());
    reply.fill_to = value.value("fillTo", std::size_t{0});
    reply.framing = value.value("chunked", false) ? Framing::chunked : Framing::announced;
    reply.delay = std::chrono::milliseconds(value.value("delayMs", 0));
    const std::string stall = value.value("stall", std::string("none"));
    if (stall == "before_head") {
        reply.stall = Stall::before_head;
    } else if (stall == "during_body") {
        reply.stall = Stall::during_body;
    } else if (stall != "none") {
        throw std::invalid_argument("unknown stall: " + stall);
    }
    return reply;
}

nlohmann::json requests_to_json(const std::vector<RecordedRequest>& requests) {
    // Starts as an array, so that no requests give [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const RecordedRequest& request : requests) {
        nlohmann::json query = nlohmann::json::object();
        for (const auto& [name, text] : request.query) {
            // A name can occur several times in the request but only once in the object: a=1&a=2
            // is listed as 2, the last.
            query[name] = text;
        }
        nlohmann::json headers = nlohmann::json::object();
        for (const auto& [name, text] : request.headers) {
            headers[name] = text;
        }
        list.push_back({{"method", request.method},
                        {"path", request.path},
                        {"query", query},
                        {"headers", headers},
                        {"body", request.body}});
    }
    return list;
}

}  // namespace zanto::fake_lore
