#include "session.h"

#include <future>

namespace zanto::invoke {
namespace {

struct Request {
    std::string command;
    core::Json args;
};

// nlohmann prefixes its messages with an exception id that says nothing to a person.
std::string without_exception_id(const std::string& message) {
    const auto end_of_id = message.find("] ");
    return end_of_id == std::string::npos ? message : message.substr(end_of_id + 2);
}

core::Result<Request> parse_request(const std::string& line) {
    core::Json request;
    try {
        request = core::Json::parse(line);
    } catch (const core::Json::parse_error& error) {
        return core::fail("request is not valid JSON: " + without_exception_id(error.what()));
    }
    if (!request.is_object()) {
        return core::fail("request must be a JSON object");
    }
    const auto command = request.find("cmd");
    if (command == request.end() || !command->is_string()) {
        return core::fail("request lacks the string member `cmd`");
    }
    const auto args = request.find("args");
    if (args == request.end()) {
        return Request{command->get<std::string>(), core::Json::object()};
    }
    if (!args->is_object()) {
        return core::fail("request member `args` must be a JSON object");
    }
    return Request{command->get<std::string>(), std::move(*args)};
}

std::string encode(const core::Result<core::Json>& answer) {
    core::Json line = answer ? core::Json{{"ok", *answer}} : core::Json{{"error", answer.error()}};
    return line.dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

}  // namespace

std::string Session::answer(const std::string& request_line) const {
    auto request = parse_request(request_line);
    if (!request) {
        return encode(core::fail(std::move(request).error()));
    }
    std::promise<core::Result<core::Json>> reply;
    auto answered = reply.get_future();
    dispatcher_.dispatch(
        std::move(request->command), std::move(request->args),
        [&reply](core::Result<core::Json> result) { reply.set_value(std::move(result)); });
    return encode(answered.get());
}

}  // namespace zanto::invoke
