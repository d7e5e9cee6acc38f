#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/json.h"
#include "core/result.h"
#include "state/state_write.h"

// Batch writes whose long record lists arrive in pieces. The page keeps each record of a list
// (a chat with all its messages) as its own JSON text under an id of its own choosing, and sends
// a text only once; a list value names its records' ids and is joined here into the same compact
// JSON array the page would have sent whole. So a save after one chat changed carries that chat's
// text alone, whatever the size of the others. A large text inside a record or value (a picture)
// is a held text of its own, spliced in where the record names it, so it too travels only once.
namespace zanto::state {

// The ids of a list value's records, in order.
using PieceIds = std::vector<std::string>;

// A text with held texts between its parts: parts[0], the text of values[0], parts[1], ...; there
// is one part more than values.
struct SplicedText {
    std::vector<std::string> parts;
    PieceIds values;
};

// One entry of a batch in pieces: a key with its text, with the ids of its list's records, or
// with a text that names held texts.
struct PieceWrite {
    std::string key;
    std::variant<std::string, PieceIds, SplicedText> value;
};

// Reads `entries`: {"key", "value"} objects as in a plain batch, {"key", "pieces": [ids]}, or
// {"key", "parts": [texts], "values": [ids]}.
core::Result<std::vector<PieceWrite>> decode_piece_writes(const core::Json& entries);

// Reads a sequence of texts.
core::Result<std::vector<std::string>> decode_strings(const core::Json& texts);

// Reads `pieces`: an object from piece id to the record's JSON text, to {"parts", "values"} when
// held texts are spliced into it.
core::Result<std::map<std::string, SplicedText>> decode_piece_texts(const core::Json& pieces);

// The elements of a JSON array text as they stand in it, without the space around them; none when
// the text is not one array. Reads only the array's structure, not the values' grammar.
std::optional<std::vector<std::string_view>> split_list_elements(std::string_view text);

inline constexpr std::string_view kMissingPiece = "Ein Teil eines Speicherwerts fehlt.";

// The length, counted as the page counts a string (UTF-16 units), from which the page keeps a
// string apart from its record.
inline constexpr std::size_t kLargeTextChars = 65'536;

// `element`, a record's compact JSON text, cut around the string values (not member names) of
// kLargeTextChars or more: the parts between them, and the strings' own JSON texts in order.
struct CutText {
    std::vector<std::string> parts;
    std::vector<std::string_view> large_texts;
};
CutText cut_large_texts(std::string_view element);

// A stored list read in pieces: its elements' ids, and for each element that holds large texts
// (by its index) the ids they are held under, in the order they stand in it.
struct StoredPieces {
    PieceIds ids;
    std::map<std::size_t, PieceIds> large_texts;
    // By element, its length in UTF-16 units when its text is the one the page writes for its
    // value (see written_length); none when the page must compare the text itself.
    std::vector<std::optional<std::size_t>> written_lengths;
};

// The record texts of the lists last stored, plus those sent for a write under way. Safe to use
// from several threads.
class StatePieces {
public:
    // Keeps the texts for the writes that name them, until the next stored write drops those it
    // does not name.
    void add(std::map<std::string, SplicedText> texts);

    // The plain batch for `writes`: list values joined as "[a,b,...]", held texts spliced in.
    // Fails with kMissingPiece when an id has no text here, or names a text that itself names
    // others.
    core::Result<std::vector<StateWrite>> assemble(const std::vector<PieceWrite>& writes) const;

    // After `writes` were stored: their lists are the stored ones now, and only the texts of the
    // stored lists are kept. After a failed write nothing is dropped, so a retry finds every text.
    void stored(const std::vector<PieceWrite>& writes);

    // `text`, the value stored under `key`, is that list's stored form now: each element is kept
    // as a record text under an id of its own, answered in order, and its large texts apart
    // under ids of their own, so that a changed record can name them instead of sending them.
    // None when the text is not an array; then nothing changes.
    std::optional<StoredPieces> adopt_stored(const std::string& key, std::string_view text);

    // Drops every text: a locked store keeps no plain record in memory.
    void clear();

private:
    // Drops the texts no stored value names, directly or through a record. Called with the
    // mutex held.
    void keep_only_stored_texts();

    // Appends `text` with its held texts spliced in; false when one is missing. Called with the
    // mutex held.
    bool append_spliced(const SplicedText& text, std::string& out) const;

    mutable std::mutex mutex_;
    std::uint64_t adoptions_ = 0;
    std::unordered_map<std::string, SplicedText> texts_;
    // The ids each stored value is made of: its list's records, or the texts spliced into it.
    std::map<std::string, PieceIds> stored_lists_;
};

}  // namespace zanto::state
