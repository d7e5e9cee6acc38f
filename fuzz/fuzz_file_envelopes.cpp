// Any text as an encrypted backup, profile or lore file opened with the password the fixture
// files were sealed with, so that mutated envelopes reach the key derivation and the
// authentication: each opener answers UTF-8 text or one of its error texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/unicode_text.h"
#include "protection/file_envelopes.h"
#include "protection/protected_value.h"

namespace {

void check(const zanto::core::Result<std::string>& opened) {
    if (opened ? !zanto::core::is_valid_utf8(*opened) : opened.error().empty()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zanto::protection;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const auto password = bytes_of("Sonnenaufgang über dem Meer");
    // A file of one kind is refused by the others before any key is derived.
    check(decrypt_backup_envelope(std::string(text), password));
    check(decrypt_portable_envelope(text, password, "profile"));
    check(decrypt_portable_envelope(text, password, "lore"));
    return 0;
}
