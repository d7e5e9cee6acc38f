/*
 * Checks the chosen model file and the model folder, each with its own German message for empty,
 * missing and, for the file, wrongly named input.
 */
#include "kobold/model_path.h"

#include <filesystem>

#include "core/unicode_text.h"
#include "kobold/path_text.h"

namespace zanto::kobold {

core::Result<std::string> validate_model_path(std::string_view path) {
    const std::string trimmed(core::trim_unicode_whitespace(path));
    if (trimmed.empty()) {
        return core::fail("Es wurde kein GGUF-Modell ausgewählt.");
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(trimmed, error)) {
        return core::fail("Die ausgewählte Modelldatei wurde nicht gefunden: " + trimmed);
    }
    // Only the name is checked, the content is not read here.
    if (!has_extension(trimmed, "gguf")) {
        return core::fail("Die ausgewählte Modelldatei ist keine GGUF-Datei.");
    }
    // The path is trimmed but not made canonical, so a relative path stays relative.
    return trimmed;
}

core::Result<void> validate_model_directory(std::string_view folder) {
    const std::string trimmed(core::trim_unicode_whitespace(folder));
    if (trimmed.empty()) {
        return core::fail("Es wurde kein Modell-Verzeichnis ausgewählt.");
    }
    std::error_code error;
    if (!std::filesystem::is_directory(trimmed, error)) {
        return core::fail("Das gespeicherte Modell-Verzeichnis wurde nicht gefunden: " + trimmed);
    }
    return core::ok();
}

}  // namespace zanto::kobold
