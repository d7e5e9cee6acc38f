/*
 * Lets a save name record texts by id instead of sending them again. Incoming JSON is decoded into
 * writes and texts; the texts are held in texts_, and assemble joins them into the plain values
 * that go to the database. Once that write has succeeded, stored remembers which ids each key's
 * value uses and drops every text that no remembered value needs. adopt_stored fills the same two
 * maps from the other side, by cutting a value read from the database into elements and large
 * strings. One mutex guards the shared maps, and text is cut and joined byte for byte, without
 * parsing and rewriting it.
 */
#include "state/state_pieces.h"

#include <optional>
#include <unordered_set>
#include <utility>

#include "core/json_reason.h"
#include "state/written_json.h"

namespace zanto::state {
namespace {

constexpr std::string_view kExpectedEntry = "struct StateWrite or a list in pieces";

// Parts and values alternate and begin and end with a part: three parts and two values read p0 v0
// p1 v1 p2. This also means there is at least one part, which append_spliced relies on.
core::Result<SplicedText> decode_spliced(const core::Json& parts, const core::Json& values) {
    TRY_ASSIGN(auto decoded_parts, decode_strings(parts));
    TRY_ASSIGN(auto decoded_values, decode_strings(values));
    if (decoded_parts.size() != decoded_values.size() + 1) {
        return core::fail(core::invalid_length(decoded_parts.size(), "one part more than values"));
    }
    return SplicedText{std::move(decoded_parts), std::move(decoded_values)};
}

// Accepts a key with one of three forms: "value" for plain text, "pieces" for a list of ids, or
// "parts" with "values" for a spliced text. They are tried in that order, so the first one present
// decides; with none of them the error names "value".
core::Result<PieceWrite> decode_entry(const core::Json& entry) {
    if (!entry.is_object()) {
        return core::fail(core::invalid_type(entry, kExpectedEntry));
    }
    const auto key = entry.find("key");
    if (key == entry.end()) {
        return core::fail(core::missing_field("key"));
    }
    TRY_ASSIGN(std::string key_text, core::decode_string(*key));
    if (const auto value = entry.find("value"); value != entry.end()) {
        TRY_ASSIGN(std::string text, core::decode_string(*value));
        return PieceWrite{std::move(key_text), std::move(text)};
    }
    if (const auto pieces = entry.find("pieces"); pieces != entry.end()) {
        TRY_ASSIGN(PieceIds ids, decode_strings(*pieces));
        return PieceWrite{std::move(key_text), std::move(ids)};
    }
    if (const auto parts = entry.find("parts"); parts != entry.end()) {
        const auto values = entry.find("values");
        if (values == entry.end()) {
            return core::fail(core::missing_field("values"));
        }
        TRY_ASSIGN(SplicedText spliced, decode_spliced(*parts, *values));
        return PieceWrite{std::move(key_text), std::move(spliced)};
    }
    return core::fail(core::missing_field("value"));
}

// Exactly the four characters JSON allows between tokens; isspace accepts more and depends on the
// locale.
bool is_json_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the value that starts at `at`, found by its strings and brackets alone; npos when
// the text ends inside it.
std::size_t value_end(std::string_view text, std::size_t at) {
    // Brackets inside strings do not count. For {"a":"]"},2 from position 0 the depth goes to 1,
    // the ] is passed over as string text, and the } brings the depth back to 0, so the end is 9,
    // the position of the comma.
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t index = at; index < text.size(); ++index) {
        const char c = text[index];
        if (in_string) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not close the string.
                ++index;
            } else if (c == '"') {
                in_string = false;
                if (depth == 0) {
                    return index + 1;
                }
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // A closing bracket at depth 0 belongs to the list around the value: in 12] the number
            // ends at 2, before the bracket.
            if (depth == 0) {
                return index;
            }
            if (--depth == 0) {
                return index + 1;
            }
        } else if (depth == 0 && (c == ',' || is_json_space(c))) {
            return index;
        }
    }
    // A bare value such as a number may run to the end of the text; an open string or bracket may
    // not.
    return depth == 0 && !in_string ? text.size() : std::string_view::npos;
}

std::size_t skip_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_json_space(text[at])) {
        ++at;
    }
    return at;
}

// Where the string that opens at `at` (its quote) ends, one past its closing quote, and its length
// in UTF-16 units: an escape is one unit, a four-byte UTF-8 sequence two.
std::pair<std::size_t, std::size_t> string_extent(std::string_view text, std::size_t at) {
    std::size_t units = 0;
    std::size_t index = at + 1;
    while (index < text.size()) {
        const auto c = static_cast<unsigned char>(text[index]);
        if (c == '"') {
            return {index + 1, units};
        }
        if (c == '\\') {
            index += text.substr(index + 1, 1) == "u" ? 6 : 2;
            ++units;
            continue;
        }
        // Continuation bytes add nothing, so each character is counted at its first byte. The
        // string "aä😀" gives 1 + 1 + 2 = 4 units from seven bytes.
        if ((c & 0xC0U) != 0x80U) {
            units += c >= 0xF0U ? 2 : 1;
        }
        ++index;
    }
    return {text.size(), units};
}

}  // namespace

// Cuts the long string values out of an element. {"id":1,"text":"..."} with a long text gives the
// parts {"id":1,"text": and }, and one large text that keeps its quotes. There is always one part
// more than large texts, and putting them back in turn gives the same bytes. The large texts are
// views, so the element must outlive them.
CutText cut_large_texts(std::string_view element) {
    CutText cut;
    std::size_t part_start = 0;
    std::size_t index = 0;
    while ((index = element.find('"', index)) != std::string_view::npos) {
        const auto [end, units] = string_extent(element, index);
        const std::size_t after = skip_space(element, end);
        // A string followed by a colon is a property name and stays in its part, however long it
        // is.
        const bool is_name = after < element.size() && element[after] == ':';
        if (!is_name && units >= kLargeTextChars) {
            cut.parts.emplace_back(element.substr(part_start, index - part_start));
            cut.large_texts.push_back(element.substr(index, end - index));
            part_start = end;
        }
        // Goes on after the closing quote, so the next quote found opens a new string.
        index = end;
    }
    cut.parts.emplace_back(element.substr(part_start));
    return cut;
}

// Gives the elements as views into the text, without the space around them: [1, {"a":2}] gives 1
// and {"a":2}. Answers nullopt when the text is not a list, ends too early or has more than space
// after its closing bracket.
std::optional<std::vector<std::string_view>> split_list_elements(std::string_view text) {
    std::size_t at = skip_space(text, 0);
    if (at == text.size() || text[at] != '[') {
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    at = skip_space(text, at + 1);
    if (at < text.size() && text[at] == ']') {
        // An empty list is a valid answer with no elements, not nullopt.
        return skip_space(text, at + 1) == text.size() ? std::optional(elements) : std::nullopt;
    }
    while (at < text.size()) {
        const std::size_t end = value_end(text, at);
        // An end equal to the start means there is no value here, as after the first comma in
        // [1,,2] or [1,].
        if (end == std::string_view::npos || end == at) {
            return std::nullopt;
        }
        elements.push_back(text.substr(at, end - at));
        at = skip_space(text, end);
        if (at == text.size()) {
            return std::nullopt;
        }
        if (text[at] == ']') {
            return skip_space(text, at + 1) == text.size() ? std::optional(elements) : std::nullopt;
        }
        if (text[at] != ',') {
            return std::nullopt;
        }
        at = skip_space(text, at + 1);
    }
    // Reached when the text stops right after the opening bracket or a comma.
    return std::nullopt;
}

core::Result<std::vector<PieceWrite>> decode_piece_writes(const core::Json& entries) {
    if (!entries.is_array()) {
        return core::fail(core::invalid_type(entries, "a sequence"));
    }
    std::vector<PieceWrite> writes;
    writes.reserve(entries.size());
    for (const auto& entry : entries) {
        TRY_ASSIGN(PieceWrite write, decode_entry(entry));
        writes.push_back(std::move(write));
    }
    return writes;
}

// Shared by ids, parts, values and plain texts; the first element that fails to decode fails the
// whole list.
core::Result<std::vector<std::string>> decode_strings(const core::Json& texts) {
    if (!texts.is_array()) {
        return core::fail(core::invalid_type(texts, "a sequence"));
    }
    std::vector<std::string> decoded;
    decoded.reserve(texts.size());
    for (const auto& text : texts) {
        TRY_ASSIGN(std::string one, core::decode_string(text));
        decoded.push_back(std::move(one));
    }
    return decoded;
}

core::Result<std::map<std::string, SplicedText>> decode_piece_texts(const core::Json& pieces) {
    if (!pieces.is_object()) {
        return core::fail(core::invalid_type(pieces, "a map"));
    }
    std::map<std::string, SplicedText> texts;
    for (const auto& [id, text] : pieces.items()) {
        if (text.is_object()) {
            const auto parts = text.find("parts");
            const auto values = text.find("values");
            if (parts == text.end() || values == text.end()) {
                return core::fail(core::missing_field(parts == text.end() ? "parts" : "values"));
            }
            TRY_ASSIGN(SplicedText spliced, decode_spliced(*parts, *values));
            texts.emplace(id, std::move(spliced));
            continue;
        }
        TRY_ASSIGN(std::string decoded, core::decode_string(text));
        // A plain text is held as a single part without values, so both kinds of text can be
        // joined by the same code.
        texts.emplace(id, SplicedText{{std::move(decoded)}, {}});
    }
    return texts;
}

// The caller holds mutex_. A value must name a held text that has no values of its own, so nesting
// stops after one level and cannot run in a circle. On false, out may already have some of the
// text, and the caller must discard it.
bool StatePieces::append_spliced(const SplicedText& text, std::string& out) const {
    for (std::size_t index = 0; index < text.parts.size(); ++index) {
        out += text.parts[index];
        if (index < text.values.size()) {
            const auto found = texts_.find(text.values[index]);
            if (found == texts_.end() || !found->second.values.empty()) {
                return false;
            }
            out += found->second.parts.front();
        }
    }
    return true;
}

void StatePieces::add(std::map<std::string, SplicedText> texts) {
    const std::lock_guard guard(mutex_);
    for (auto& [id, text] : texts) {
        texts_.insert_or_assign(id, std::move(text));
    }
}

// Turns each write into a plain value, or fails as a whole if one id is not held. With a held as 1
// and b as {"k":2}, the ids a and b give [1,{"k":2}]; no ids give []. The result is made of
// copies, so the database write can run after the mutex is released.
core::Result<std::vector<StateWrite>> StatePieces::assemble(
    const std::vector<PieceWrite>& writes) const {
    const std::lock_guard guard(mutex_);
    std::vector<StateWrite> plain;
    plain.reserve(writes.size());
    for (const PieceWrite& write : writes) {
        if (const auto* text = std::get_if<std::string>(&write.value)) {
            plain.push_back({write.key, *text});
            continue;
        }
        std::string joined;
        if (const auto* spliced = std::get_if<SplicedText>(&write.value)) {
            if (!append_spliced(*spliced, joined)) {
                return core::fail(std::string(kMissingPiece));
            }
            plain.push_back({write.key, std::move(joined)});
            continue;
        }
        joined += '[';
        bool first = true;
        for (const std::string& id : std::get<PieceIds>(write.value)) {
            const auto found = texts_.find(id);
            if (!first) {
                joined += ',';
            }
            first = false;
            if (found == texts_.end() || !append_spliced(found->second, joined)) {
                return core::fail(std::string(kMissingPiece));
            }
        }
        joined += ']';
        plain.push_back({write.key, std::move(joined)});
    }
    return plain;
}

// To be called only after the database write has succeeded: it replaces what each key's value is
// known to use, and texts used only by the old value are dropped.
void StatePieces::stored(const std::vector<PieceWrite>& writes) {
    const std::lock_guard guard(mutex_);
    for (const PieceWrite& write : writes) {
        if (const auto* ids = std::get_if<PieceIds>(&write.value)) {
            stored_lists_.insert_or_assign(write.key, *ids);
        } else if (const auto* spliced = std::get_if<SplicedText>(&write.value)) {
            // Only the ids of the values are remembered, because the parts came with the write and
            // are not held.
            stored_lists_.insert_or_assign(write.key, spliced->values);
        } else {
            // A plain value names no ids, so the key no longer keeps any text alive.
            stored_lists_.erase(write.key);
        }
    }
    keep_only_stored_texts();
}

std::optional<StoredPieces> StatePieces::adopt_stored(const std::string& key,
                                                      std::string_view text) {
    const auto elements = split_list_elements(text);
    if (!elements) {
        return std::nullopt;
    }
    const std::lock_guard guard(mutex_);
    // The count makes the ids of each adoption new, so an id given out earlier never comes to mean
    // another text. When it reaches 3, the second element is stored.3.1 and its first large text
    // stored.3.1.text.0.
    const std::string prefix = "stored." + std::to_string(++adoptions_) + ".";
    StoredPieces pieces;
    pieces.ids.reserve(elements->size());
    pieces.written_lengths.reserve(elements->size());
    for (const std::string_view element : *elements) {
        pieces.written_lengths.push_back(written_length(element));
        const std::size_t index = pieces.ids.size();
        std::string id = prefix + std::to_string(index);
        CutText cut = cut_large_texts(element);
        PieceIds held;
        for (const std::string_view large_text : cut.large_texts) {
            held.push_back(id + ".text." + std::to_string(held.size()));
            texts_.insert_or_assign(held.back(), SplicedText{{std::string(large_text)}, {}});
        }
        if (!held.empty()) {
            // Copied here for the answer, before the ids are moved into the held text below.
            pieces.large_texts.emplace(index, held);
        }
        texts_.insert_or_assign(id, SplicedText{std::move(cut.parts), std::move(held)});
        pieces.ids.push_back(std::move(id));
    }
    // Replaces the key's earlier list, so the clean-up after it drops the texts of a former
    // adoption unless another key still uses them.
    stored_lists_.insert_or_assign(key, pieces.ids);
    keep_only_stored_texts();
    return pieces;
}

// adoptions_ keeps its count, so ids given out before the clearing are not used again.
void StatePieces::clear() {
    const std::lock_guard guard(mutex_);
    texts_.clear();
    stored_lists_.clear();
}

// The caller holds mutex_. Keeps the texts that a stored list names and those their values name;
// one step down is enough, since values are plain texts.
void StatePieces::keep_only_stored_texts() {
    std::unordered_set<std::string_view> kept;
    for (const auto& [key, ids] : stored_lists_) {
        for (const std::string& id : ids) {
            kept.insert(id);
            if (const auto found = texts_.find(id); found != texts_.end()) {
                kept.insert(found->second.values.begin(), found->second.values.end());
            }
        }
    }
    // The views in kept point into stored_lists_ and into texts that are themselves kept, so they
    // stay valid while the others are erased.
    std::erase_if(texts_, [&kept](const auto& item) { return !kept.contains(item.first); });
}

}  // namespace zanto::state
