/*
 * Turns paths into text for display and tests file name extensions on the last path component
 * alone.
 */
#include "kobold/path_text.h"

#include "core/unicode_text.h"

namespace zanto::kobold {

std::string path_text(const std::filesystem::path& path) {
    return core::decode_utf8_lossy(path.native());
}

bool has_extension(const std::filesystem::path& path, std::string_view extension) {
    const std::string name = path.filename().native();
    const std::size_t dot = name.rfind('.');
    // "model." gets past this test: its dot is not first, so an empty text is compared.
    if (dot == std::string::npos || dot == 0) {
        return false;
    }
    return core::equals_ignoring_ascii_case(std::string_view(name).substr(dot + 1), extension);
}

}  // namespace zanto::kobold
