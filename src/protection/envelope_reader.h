#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "protection/envelope_format.h"

namespace zanto::protection {

// An envelope's members as read. Texts without escapes are views into the file's text, which
// must outlive this; texts with escapes live in `decoded`, whose nodes never move.
struct ReadEnvelope {
    ReadEnvelope() = default;
    ReadEnvelope(const ReadEnvelope&) = delete;
    ReadEnvelope& operator=(const ReadEnvelope&) = delete;
    ReadEnvelope(ReadEnvelope&&) = default;
    ReadEnvelope& operator=(ReadEnvelope&&) = default;
    ~ReadEnvelope() = default;

    EnvelopeFields fields;
    std::list<std::string> decoded;
};

// Reads the whole text as one envelope of `kind`'s shape: every member required (a portable
// envelope's `contentType` too), members in any order, members of other names skipped at every
// level. None when the text is anything else: malformed JSON, more than white space around the
// object, a missing or repeated member, a wrong JSON type, or a version or iteration count that
// is not a whole number from 0 to 4294967295 written without fraction or exponent.
std::optional<ReadEnvelope> read_envelope(std::string_view text, const EnvelopeKind& kind);

}  // namespace zanto::protection
