// One text to both of our JSON readers and to the JSON library's parser. They accept the same
// texts and read the same values, except where a reader's rules differ on purpose: ours refuse a
// leading byte-order mark, which the library skips, and more than 128 nested containers; the
// envelopes' reader refuses a repeated member, of which the lore reader, like the library, keeps
// the last value; and the envelopes' reader, which only skips the numbers it does not read,
// checks their grammar, where the lore reader, like the library, refuses one too large for a
// double. A text the reader of stored chats takes as written by the page is one the library
// reads, the page would write it for the value read, and its length is the page's.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lore/strict_json.h"
#include "protection/unique_member_reader.h"
#include "state/written_json.h"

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

// The length of valid UTF-8 in UTF-16 units: one for each sequence, two for a four-byte one.
std::size_t utf16_units(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A name the page's objects keep as an array index, ahead of the others in numeric order.
std::optional<std::uint32_t> array_index(std::string_view name) {
    std::uint32_t index = 0;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), index);
    const bool canonical = !name.empty() && name[0] != '-' && (name[0] != '0' || name.size() == 1);
    if (!canonical || read.ec != std::errc() || read.ptr != name.data() + name.size() ||
        index == UINT32_MAX) {
        return std::nullopt;
    }
    return index;
}

// The text the page writes for a value (JSON.stringify). Its strings are escaped as the library
// escapes them; its numbers are the shortest that read back the same, in fixed notation for the
// magnitudes the written reader takes (the library's own writing is not always the shortest).
void write_as_page(const nlohmann::ordered_json& value, std::string& text) {
    if (value.is_object()) {
        std::vector<std::pair<std::string, const nlohmann::ordered_json*>> members;
        for (const auto& [name, member] : value.items()) {
            members.emplace_back(name, &member);
        }
        std::stable_sort(members.begin(), members.end(), [](const auto& left, const auto& right) {
            const auto left_index = array_index(left.first);
            const auto right_index = array_index(right.first);
            return left_index && (!right_index || *left_index < *right_index);
        });
        text += '{';
        for (const auto& [name, member] : members) {
            text += text.back() == '{' ? "" : ",";
            text += nlohmann::ordered_json(name).dump() + ':';
            write_as_page(*member, text);
        }
        text += '}';
    } else if (value.is_array()) {
        text += '[';
        for (const auto& element : value) {
            text += text.back() == '[' ? "" : ",";
            write_as_page(element, text);
        }
        text += ']';
    } else if (value.is_number()) {
        std::array<char, 64> digits{};
        const auto written = std::to_chars(digits.begin(), digits.end(), value.get<double>(),
                                           std::chars_format::fixed);
        text.append(digits.begin(), written.ptr);
    } else {
        text += value.dump();
    }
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

    if (const auto units = zanto::state::written_length(text)) {
        if (!library.value || *units != utf16_units(text)) {
            __builtin_trap();
        }
        std::string page_text;
        write_as_page(nlohmann::ordered_json::parse(text), page_text);
        if (page_text != text) {
            __builtin_trap();
        }
    }
    return 0;
}
