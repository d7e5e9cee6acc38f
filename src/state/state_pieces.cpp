#include "state/state_pieces.h"

#include <optional>
#include <unordered_set>
#include <utility>

#include "core/json_reason.h"

namespace zanto::state {
namespace {

constexpr std::string_view kExpectedEntry = "struct StateWrite or a list in pieces";

core::Result<PieceIds> decode_ids(const core::Json& ids) {
    if (!ids.is_array()) {
        return core::fail(core::invalid_type(ids, "a sequence"));
    }
    PieceIds decoded;
    decoded.reserve(ids.size());
    for (const auto& id : ids) {
        TRY_ASSIGN(std::string text, core::decode_string(id));
        decoded.push_back(std::move(text));
    }
    return decoded;
}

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
        TRY_ASSIGN(PieceIds ids, decode_ids(*pieces));
        return PieceWrite{std::move(key_text), std::move(ids)};
    }
    return core::fail(core::missing_field("value"));
}

bool is_json_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the value that starts at `at`, found by its strings and brackets alone; npos when
// the text ends inside it.
std::size_t value_end(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t index = at; index < text.size(); ++index) {
        const char c = text[index];
        if (in_string) {
            if (c == '\\') {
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
    return depth == 0 && !in_string ? text.size() : std::string_view::npos;
}

std::size_t skip_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_json_space(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

std::optional<std::vector<std::string_view>> split_list_elements(std::string_view text) {
    std::size_t at = skip_space(text, 0);
    if (at == text.size() || text[at] != '[') {
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    at = skip_space(text, at + 1);
    if (at < text.size() && text[at] == ']') {
        return skip_space(text, at + 1) == text.size() ? std::optional(elements) : std::nullopt;
    }
    while (at < text.size()) {
        const std::size_t end = value_end(text, at);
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

core::Result<std::map<std::string, std::string>> decode_piece_texts(const core::Json& pieces) {
    if (!pieces.is_object()) {
        return core::fail(core::invalid_type(pieces, "a map"));
    }
    std::map<std::string, std::string> texts;
    for (const auto& [id, text] : pieces.items()) {
        TRY_ASSIGN(std::string decoded, core::decode_string(text));
        texts.emplace(id, std::move(decoded));
    }
    return texts;
}

void StatePieces::add(std::map<std::string, std::string> texts) {
    const std::lock_guard guard(mutex_);
    for (auto& [id, text] : texts) {
        texts_.insert_or_assign(id, std::move(text));
    }
}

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
        const auto& ids = std::get<PieceIds>(write.value);
        std::vector<const std::string*> parts;
        parts.reserve(ids.size());
        std::size_t length = 2 + (ids.empty() ? 0 : ids.size() - 1);
        for (const std::string& id : ids) {
            const auto found = texts_.find(id);
            if (found == texts_.end()) {
                return core::fail(std::string(kMissingPiece));
            }
            parts.push_back(&found->second);
            length += found->second.size();
        }
        std::string joined;
        joined.reserve(length);
        joined += '[';
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (index > 0) {
                joined += ',';
            }
            joined += *parts[index];
        }
        joined += ']';
        plain.push_back({write.key, std::move(joined)});
    }
    return plain;
}

void StatePieces::stored(const std::vector<PieceWrite>& writes) {
    const std::lock_guard guard(mutex_);
    for (const PieceWrite& write : writes) {
        if (const auto* ids = std::get_if<PieceIds>(&write.value)) {
            stored_lists_.insert_or_assign(write.key, *ids);
        } else {
            stored_lists_.erase(write.key);
        }
    }
    keep_only_stored_texts();
}

std::optional<PieceIds> StatePieces::adopt_stored(const std::string& key, std::string_view text) {
    const auto elements = split_list_elements(text);
    if (!elements) {
        return std::nullopt;
    }
    const std::lock_guard guard(mutex_);
    const std::string prefix = "stored." + std::to_string(++adoptions_) + ".";
    PieceIds ids;
    ids.reserve(elements->size());
    for (const std::string_view element : *elements) {
        std::string id = prefix + std::to_string(ids.size());
        texts_.insert_or_assign(id, std::string(element));
        ids.push_back(std::move(id));
    }
    stored_lists_.insert_or_assign(key, ids);
    keep_only_stored_texts();
    return ids;
}

void StatePieces::clear() {
    const std::lock_guard guard(mutex_);
    texts_.clear();
    stored_lists_.clear();
}

void StatePieces::keep_only_stored_texts() {
    std::unordered_set<std::string_view> kept;
    for (const auto& [key, ids] : stored_lists_) {
        kept.insert(ids.begin(), ids.end());
    }
    std::erase_if(texts_, [&kept](const auto& item) { return !kept.contains(item.first); });
}

}  // namespace zanto::state
