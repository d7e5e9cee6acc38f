#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.h"
#include "core/result.h"

namespace zanto::core {

// A member that an object of the text gave twice. The value keeps only one of the two, so the
// repeat is remembered beside it.
struct RepeatedMember {
    // The names of the members that lead from the root object to the object that repeats it.
    // Arrays on the way add nothing: repeats are only looked up by the members of objects.
    std::vector<std::string> path;
    std::string name;
};

// JSON text read into a value, with the first member each object of the text repeated. A command
// refuses a repeat only inside the arguments it reads, so the repeats travel with the value
// instead of failing the whole text.
class ParsedJson {
public:
    explicit ParsedJson(Json value, std::vector<RepeatedMember> repeats = {})
        : value_(std::move(value)), repeats_(std::move(repeats)) {}

    const Json& value() const { return value_; }
    Json& value() { return value_; }

    // The name of the first member repeated in the text of the root object's member `name`, the
    // root repeating `name` itself included.
    std::optional<std::string_view> repeat_within(std::string_view name) const;

    // The member `name` of the root object (null when there is none) with the repeats inside its
    // text.
    ParsedJson member(std::string_view name) &&;

    // The same object with its member `name` set to `value`, which no text repeats: a host hands a
    // command long texts apart from the arguments' text, as a member of their own.
    ParsedJson with_member(const std::string& name, Json value) &&;

private:
    Json value_;
    std::vector<RepeatedMember> repeats_;
};

// Reads JSON text as nlohmann's parser does; the error is the parser's reason, such as "parse
// error at line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no'".
Result<ParsedJson> parse_json(std::string_view text);

// The same for text that arrived in parts, each part let go as soon as it is read: the window's
// channel brings long arguments in parts, and a backup of 200 MiB is then never held whole
// beside the value read from it.
Result<ParsedJson> parse_json(std::deque<std::string> parts);

}  // namespace zanto::core
