#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "core/json_reason.h"
#include "core/parsed_json.h"
#include "core/result.h"

namespace zanto::core {

// The argument object of one command call, which the call owns. Each read names the key and the
// command in its error, so a handler only says what it needs:
// `TRY_ASSIGN(auto key, args.string("key"));`. A member whose text repeats a member anywhere
// inside it is refused when it is read.
class Args {
public:
    Args(std::string_view command, ParsedJson& arguments)
        : command_(command), arguments_(arguments) {}

    Result<std::string> string(std::string_view key) const { return decode(key, decode_string); }

    // Reads the member `key` with `decoder`, a function from the JSON value to Result<T> whose
    // error is the reason a value was refused.
    template <class Decoder>
    auto decode(std::string_view key, Decoder&& decoder) const
        -> decltype(decoder(std::declval<const Json&>())) {
        TRY_ASSIGN(const Json* value, member(key));
        auto decoded = decoder(*value);
        if (!decoded) {
            return fail(invalid(key, std::move(decoded).error()));
        }
        return decoded;
    }

    // As `decode`, with the value itself handed to `decoder` to move what it needs out of it: a
    // command that works on a text of many megabytes where it lies takes it so, without a copy.
    template <class Decoder>
    auto take(std::string_view key, Decoder&& decoder) -> decltype(decoder(std::declval<Json&>())) {
        TRY_ASSIGN(Json * value, member(key));
        auto taken = decoder(*value);
        if (!taken) {
            return fail(invalid(key, std::move(taken).error()));
        }
        return taken;
    }

private:
    Result<Json*> member(std::string_view key) const;
    std::string invalid(std::string_view key, std::string_view reason) const;

    std::string_view command_;
    ParsedJson& arguments_;
};

}  // namespace zanto::core
