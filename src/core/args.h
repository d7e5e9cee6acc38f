#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "core/json_reason.h"
#include "core/parsed_json.h"
#include "core/result.h"

namespace zanto::core {

// The argument object of one command call. Each read names the key and the command in its error,
// so a handler only says what it needs: `TRY_ASSIGN(auto key, args.string("key"));`. A member
// whose text repeats a member anywhere inside it is refused when it is read.
class Args {
public:
    Args(std::string_view command, const ParsedJson& arguments)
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

private:
    Result<const Json*> member(std::string_view key) const;
    std::string invalid(std::string_view key, std::string_view reason) const;

    std::string_view command_;
    const ParsedJson& arguments_;
};

}  // namespace zanto::core
