// One text to both of our JSON readers and to the JSON library's parser. They accept the same
// texts and read the same values, except where a reader's rules differ on purpose: ours refuse a
// leading byte-order mark, which the library skips, and more than 128 nested containers; the
// envelopes' reader refuses a repeated member, of which the lore reader, like the library, keeps
// the last value; and the envelopes' reader, which only skips the numbers it does not read,
// checks their grammar, where the lore reader, like the library, refuses one too large for a
// double.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lore/strict_json.h"
#include "protection/unique_member_reader.h"

namespace {

using Json = nlohmann::json;

struct LibraryReading {
    // None when the library refuses the text.
    std::optional<Json> value;
    int deepest = 0;
    bool repeats_a_member = false;
    // The library stopped at a number too large for a double.
    bool number_too_large = false;
};

LibraryReading read_with_library(std::string_view text) {
    LibraryReading reading;
    int depth = 0;
    std::vector<std::set<std::string>> names;
    const auto note = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                names.emplace_back();
                reading.deepest = std::max(reading.deepest, ++depth);
                break;
            case Json::parse_event_t::array_start:
                reading.deepest = std::max(reading.deepest, ++depth);
                break;
            case Json::parse_event_t::object_end:
                names.pop_back();
                --depth;
                break;
            case Json::parse_event_t::array_end:
                --depth;
                break;
            case Json::parse_event_t::key:
                if (!names.back().insert(parsed.get<std::string>()).second) {
                    reading.repeats_a_member = true;
                }
                break;
            case Json::parse_event_t::value:
                break;
        }
        return true;
    };
    try {
        reading.value = Json::parse(text, note);
    } catch (const Json::out_of_range& overflow) {
        reading.number_too_large = overflow.id == 406;
    } catch (const Json::parse_error&) {
        // Refused: the reading holds no value.
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LibraryReading library = read_with_library(text);
    // The library also takes a NUL byte outside a string for the end of the text; no JSON text
    // holds one.
    const bool lore_accepts = library.value && !text.starts_with("\xEF\xBB\xBF") &&
                              library.deepest <= 128 && text.find('\0') == std::string_view::npos;

    const auto lore = zanto::lore::parse_strict_json(text);
    if (lore.has_value() != lore_accepts || (lore && *lore != *library.value)) {
        __builtin_trap();
    }

    zanto::protection::UniqueMemberReader envelope(text);
    const bool envelope_accepts = envelope.read_whole_text([&] { return envelope.skip_value(); });
    if (!library.number_too_large &&
        envelope_accepts != (lore_accepts && !library.repeats_a_member)) {
        __builtin_trap();
    }
    return 0;
}
