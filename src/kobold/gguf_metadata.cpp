/*
 * Walks the head of a GGUF file strictly in order: magic, version, two counts, then key, type and
 * value of each entry. The position inside the one GgufInput is the state that the helpers share,
 * so each value must be consumed to its exact width, or the next key would be read from the wrong
 * place. Wanted texts go into GgufMetadata, while skip_value and skip_elements pass over the rest
 * and call each other for nested arrays. The first failure ends the whole read.
 */
#include "kobold/gguf_metadata.h"

#include <cstdint>

#include "core/unicode_text.h"
#include "kobold/gguf_input.h"
#include "kobold/model_path.h"

namespace zanto::kobold {
namespace {

constexpr std::uint64_t kMaxEntries = 1'000'000;
constexpr std::uint64_t kMaxKeyBytes = 4096;
constexpr std::uint64_t kMaxValueBytes = 1'048'576;
constexpr std::uint64_t kMaxArrayElements = 10'000'000;
constexpr std::uint64_t kMaxSkip = std::uint64_t{1} << 63;
// A top-level value has depth 0, the elements of an array one more than the array.
constexpr unsigned kRefusedDepth = 3;

constexpr std::uint32_t kTypeString = 8;
constexpr std::uint32_t kTypeArray = 9;
constexpr std::uint32_t kLastType = 12;

// The byte width of the fixed-size types; 0 for text and arrays.
constexpr std::uint64_t fixed_size(std::uint32_t type) {
    switch (type) {
        case 0:  // UINT8
        case 1:  // INT8
        case 7:  // BOOL
            return 1;
        case 2:  // UINT16
        case 3:  // INT16
            return 2;
        case 4:  // UINT32
        case 5:  // INT32
        case 6:  // FLOAT32
            return 4;
        case 10:  // UINT64
        case 11:  // INT64
        case 12:  // FLOAT64
            return 8;
        // Unknown type numbers land here too; the 0 sends skip_elements on to skip_value, which
        // reports them.
        default:
            return 0;
    }
}

core::Result<std::string> read_string(GgufInput& input, std::uint64_t limit) {
    TRY_ASSIGN(const std::uint64_t length, input.read_u64());
    // The limit counts stored bytes and is checked before read_bytes allocates memory for them.
    if (length > limit) {
        return core::fail("Die GGUF-Metadaten enthalten einen unerwartet langen Textwert.");
    }
    TRY_ASSIGN(const std::string bytes, input.read_bytes(length));
    return core::decode_utf8_lossy(bytes);
}

core::Result<void> skip_bytes(GgufInput& input, std::uint64_t count) {
    // Lengths from 2^63 up get this message; a smaller one can still be refused by skip when it
    // would leave the range of file offsets.
    if (count >= kMaxSkip) {
        return core::fail("Ein GGUF-Metadatenwert ist zu groß.");
    }
    return input.skip(count);
}

core::Result<void> skip_value(GgufInput& input, std::uint32_t type, unsigned depth);

core::Result<void> skip_elements(GgufInput& input, std::uint32_t type, std::uint64_t count,
                                 unsigned depth) {
    // An empty array ends here before its element type or depth is looked at, so both may be out
    // of range.
    if (count == 0) {
        return core::ok();
    }
    // A run of fixed-size elements is passed over in one move; its size stays below 2^27 bytes.
    if (depth < kRefusedDepth && fixed_size(type) > 0) {
        // At most 10,000,000 * 8 = 80,000,000, so the product cannot overflow.
        return skip_bytes(input, count * fixed_size(type));
    }
    // Text and array elements differ in size and must be walked one by one. At the refused depth,
    // or with an unknown type, the first call fails.
    for (std::uint64_t index = 0; index < count; ++index) {
        TRY(skip_value(input, type, depth));
    }
    return core::ok();
}

core::Result<void> skip_value(GgufInput& input, std::uint32_t type, unsigned depth) {
    if (depth == kRefusedDepth) {
        return core::fail("Die GGUF-Metadaten enthalten eine ungültige Verschachtelung.");
    }
    if (type > kLastType) {
        return core::fail("Unbekannter GGUF-Metadatentyp: " + std::to_string(type));
    }
    if (type == kTypeString) {
        TRY_ASSIGN(const std::uint64_t length, input.read_u64());
        return skip_bytes(input, length);
    }
    if (type == kTypeArray) {
        TRY_ASSIGN(const std::uint32_t element_type, input.read_u32());
        TRY_ASSIGN(const std::uint64_t count, input.read_u64());
        if (count > kMaxArrayElements) {
            return core::fail("Die GGUF-Metadaten enthalten ein unerwartet großes Array.");
        }
        return skip_elements(input, element_type, count, depth + 1);
    }
    return skip_bytes(input, fixed_size(type));
}

// The pointer leads into the caller's metadata; null means that the key is not wanted as a text
// field. Keys are compared exactly, including case.
std::string* text_field(GgufMetadata& metadata, std::string_view key) {
    if (key == "general.architecture") {
        return &metadata.architecture;
    }
    if (key == "general.name") {
        return &metadata.name;
    }
    if (key == "general.basename") {
        return &metadata.basename;
    }
    if (key == "general.finetune") {
        return &metadata.finetune;
    }
    if (key == "general.size_label") {
        return &metadata.size_label;
    }
    return nullptr;
}

// KoboldCpp's Jinja mode needs a template that actually walks the chat's messages.
bool is_usable_chat_template(std::string_view text) {
    // "{{ bos_token }}" fails for want of the word "messages", and plain prose with that word
    // fails for want of a brace.
    return !core::trim_unicode_whitespace(text).empty() &&
           text.find("messages") != std::string::npos && text.find('{') != std::string::npos;
}

core::Result<void> read_entry(GgufInput& input, GgufMetadata& metadata) {
    TRY_ASSIGN(const std::string key, read_string(input, kMaxKeyBytes));
    TRY_ASSIGN(const std::uint32_t type, input.read_u32());
    // A wanted key stored with another type drops through to skip_value, and its field keeps the
    // value it had.
    if (type == kTypeString) {
        if (std::string* field = text_field(metadata, key)) {
            // A key that occurs again overwrites the earlier text, so the last one counts.
            TRY_ASSIGN(*field, read_string(input, kMaxValueBytes));
            return core::ok();
        }
        if (key == "tokenizer.chat_template") {
            TRY_ASSIGN(const std::string chat_template, read_string(input, kMaxValueBytes));
            metadata.chat_template_present = is_usable_chat_template(chat_template);
            return core::ok();
        }
    }
    return skip_value(input, type, 0);
}

}  // namespace

core::Json to_json(const GgufMetadata& metadata) {
    return core::Json{{"architecture", metadata.architecture},
                      {"name", metadata.name},
                      {"basename", metadata.basename},
                      {"finetune", metadata.finetune},
                      {"size_label", metadata.size_label},
                      {"chat_template_present", metadata.chat_template_present}};
}

core::Result<GgufMetadata> read_gguf_header(std::string_view path) {
    TRY_ASSIGN(const std::string model_path, validate_model_path(path));
    auto opened = GgufInput::open(model_path);
    // Only a failure to open gets this prefix; later read failures are passed on with their own
    // text.
    if (!opened) {
        return core::fail("Die GGUF-Datei konnte nicht gelesen werden: " + opened.error());
    }
    GgufInput& input = *opened;
    // A file shorter than four bytes already fails in this read with "unexpected end of file", not
    // with the message about the header.
    TRY_ASSIGN(const std::string magic, input.read_bytes(4));
    if (magic != "GGUF") {
        return core::fail("Die ausgewählte Datei besitzt keinen gültigen GGUF-Kopf.");
    }
    TRY_ASSIGN(const std::uint32_t version, input.read_u32());
    // Both counts below are read as 64-bit numbers, the layout that versions 2 and 3 share.
    if (version != 2 && version != 3) {
        return core::fail("Diese GGUF-Version wird noch nicht unterstützt: " +
                          std::to_string(version));
    }
    TRY(input.read_u64());  // the tensor count, which the header's reader does not need
    TRY_ASSIGN(const std::uint64_t entry_count, input.read_u64());
    // Bounds the loop below, which trusts the count only up to this limit.
    if (entry_count > kMaxEntries) {
        return core::fail("Die GGUF-Datei meldet eine ungültige Anzahl Metadatenfelder.");
    }
    GgufMetadata metadata;
    for (std::uint64_t index = 0; index < entry_count; ++index) {
        TRY(read_entry(input, metadata));
    }
    return metadata;
}

}  // namespace zanto::kobold
