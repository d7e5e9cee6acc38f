/*
 * Turns the path text a user chose into a canonical path to an executable, or a German error
 * message, and sorts builds by file name.
 */
#include "kobold/kobold_executable.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/unicode_text.h"

namespace zanto::kobold {

core::Result<std::filesystem::path> validate_kobold_exe_path(std::string_view path) {
    const std::string trimmed(core::trim_unicode_whitespace(path));
    if (trimmed.empty()) {
        return core::fail("Es wurde keine KoboldCpp-EXE ausgewählt.");
    }
    std::error_code error;
    // With the error code argument a file system error gives false instead of throwing, so it ends
    // in the same message as a missing file.
    if (!std::filesystem::is_regular_file(trimmed, error)) {
        return core::fail("Die gespeicherte KoboldCpp-EXE wurde nicht gefunden: " + trimmed);
    }
    if (::access(trimmed.c_str(), X_OK) != 0) {
        return core::fail("Die ausgewählte KoboldCpp-Datei ist keine ausführbare Datei.");
    }
    auto canonical = std::filesystem::canonical(trimmed, error);
    if (error) {
        return core::fail("Die gespeicherte KoboldCpp-EXE wurde nicht gefunden: " + trimmed);
    }
    return canonical;
}

std::string binary_kind_from_name(const std::filesystem::path& executable) {
    const std::string name = executable.filename().native();
    // A name that is not valid UTF-8 becomes empty text, matches neither word and counts as
    // "standard".
    const std::string lower = core::is_valid_utf8(name) ? core::ascii_lower(name) : std::string();
    if (lower.find("oldpc") != std::string::npos) {
        return "oldpc";
    }
    if (lower.find("nocuda") != std::string::npos) {
        return "nocuda";
    }
    return "standard";
}

}  // namespace zanto::kobold
