/*
 * Turns one JSON request line into one JSON answer line. Session::answer parses the line, hands
 * the command name and arguments to the dispatcher, and blocks on a future until the callback
 * delivers a result for encode to write out. A line that fails to parse goes straight to encode
 * without reaching the dispatcher.
 */
#include "session.h"

#include <future>

namespace zanto::invoke {
namespace {

struct Request {
    std::string command;
    core::ParsedJson args;
};

core::Result<Request> parse_request(const std::string& line) {
    auto request = core::parse_json(line);
    if (!request) {
        return core::fail("request is not valid JSON: " + std::move(request).error());
    }
    const core::Json& fields = request->value();
    if (!fields.is_object()) {
        return core::fail("request must be a JSON object");
    }
    const auto command = fields.find("cmd");
    if (command == fields.end() || !command->is_string()) {
        return core::fail("request lacks the string member `cmd`");
    }
    const auto args = fields.find("args");
    if (args == fields.end()) {
        return Request{command->get<std::string>(), core::ParsedJson(core::Json::object())};
    }
    if (!args->is_object()) {
        return core::fail("request member `args` must be a JSON object");
    }
    // Copied before the next line moves out of the document that `command` points into.
    std::string name = command->get<std::string>();
    return Request{std::move(name), std::move(*request).member("args")};
}

std::string encode(core::Result<core::Json> answer) {
    // The answer moves into the line: a decrypted backup is not copied once more.
    core::Json line = core::Json::object();
    if (answer) {
        line["ok"] = std::move(answer).value();
    } else {
        line["error"] = std::move(answer).error();
    }
    // Indent -1 keeps the answer on one line; invalid UTF-8 becomes U+FFFD instead of making dump
    // throw.
    return line.dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

}  // namespace

std::string Session::answer(std::string request_line) const {
    auto request = parse_request(request_line);
    std::string().swap(request_line);
    if (!request) {
        return encode(core::fail(std::move(request).error()));
    }
    std::promise<core::Result<core::Json>> reply;
    auto answered = reply.get_future();
    // The callback borrows `reply` from this stack frame, so it must run exactly once: without a
    // call get() blocks forever, and a second set_value throws std::future_error.
    dispatcher_.dispatch(
        std::move(request->command), std::move(request->args),
        [&reply](core::Result<core::Json> result) { reply.set_value(std::move(result)); });
    return encode(answered.get());
}

}  // namespace zanto::invoke
