/*
 * Parses an envelope's text straight into EnvelopeFields, driven by tables that pair each required
 * member name with the function that reads its value. read_members() walks one object against such
 * a table, and the outer table's "kdf" and "cipher" entries call it again for the nested objects.
 * Only the shape is checked: format tag, version and algorithm names are stored without being
 * compared with anything.
 */
#include "protection/envelope_reader.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "protection/unique_member_reader.h"

namespace zanto::protection {
namespace {

// `name` views a string literal, but `read` captures the parser and a field by reference, so a
// table must not outlive either of them.
struct Member {
    std::string_view name;
    std::function<bool()> read;
    bool found = false;
};

class EnvelopeParser {
public:
    EnvelopeParser(std::string_view text, ReadEnvelope& envelope)
        : reader_(text), envelope_(envelope) {}

    bool parse(bool portable) {
        EnvelopeFields& fields = envelope_.fields;
        std::vector<Member> members{
            {"format", text_into(fields.format)},
            {"formatVersion", number_into(fields.format_version)},
            {"appVersion", text_into(fields.app_version)},
            {"createdAt", text_into(fields.created_at)},
            {"kdf", [this] { return read_kdf(); }},
            {"cipher", [this] { return read_cipher(); }},
        };
        // For a backup the name stays out of the table, so a "contentType" in the file is skipped
        // like any unknown member.
        if (portable) {
            members.push_back({"contentType", text_into(fields.content_type)});
        }
        return reader_.read_whole_text([&] { return read_members(members); });
    }

private:
    bool read_kdf() {
        EnvelopeFields& fields = envelope_.fields;
        std::vector<Member> members{
            {"algorithm", text_into(fields.kdf_algorithm)},
            {"iterations", number_into(fields.iterations)},
            {"salt", text_into(fields.salt)},
        };
        return read_members(members);
    }

    bool read_cipher() {
        EnvelopeFields& fields = envelope_.fields;
        std::vector<Member> members{
            {"algorithm", text_into(fields.cipher_algorithm)},
            {"nonce", text_into(fields.nonce)},
            {"ciphertext", text_into(fields.ciphertext)},
        };
        return read_members(members);
    }

    // An object with all of `members`; other members are read and dropped.
    bool read_members(std::vector<Member>& members) {
        const bool read = reader_.read_object([&](core::JsonString&& name) {
            const auto member = std::ranges::find(members, name.text(), &Member::name);
            if (member == members.end()) {
                return reader_.skip_value();
            }
            member->found = true;
            return member->read();
        });
        return read && std::ranges::all_of(members, &Member::found);
    }

    std::function<bool()> text_into(std::string_view& target) {
        return [this, &target] {
            auto string = reader_.read_string();
            if (!string) {
                return false;
            }
            // A decoded text exists nowhere in the file's text, so the envelope has to own it. In
            // a vector, growth could move a short string together with its characters and leave
            // earlier views dangling; a list keeps each string in its place.
            if (string->decoded) {
                target = envelope_.decoded.emplace_back(std::move(*string->decoded));
            } else {
                target = string->raw;
            }
            return true;
        };
    }

    std::function<bool()> number_into(std::uint32_t& target) {
        return [this, &target] {
            const auto number = reader_.read_u32();
            if (number) {
                target = *number;
            }
            return number.has_value();
        };
    }

    UniqueMemberReader reader_;
    ReadEnvelope& envelope_;
};

}  // namespace

std::optional<ReadEnvelope> read_envelope(std::string_view text, const EnvelopeKind& kind) {
    // Holds an envelope from the start, since the parser keeps a reference to it and fills it in
    // place.
    std::optional<ReadEnvelope> envelope(std::in_place);
    if (!EnvelopeParser(text, *envelope).parse(kind.is_portable())) {
        return std::nullopt;
    }
    return envelope;
}

}  // namespace zanto::protection
