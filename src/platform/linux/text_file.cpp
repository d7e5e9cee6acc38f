/*
 * Reads whole files and trims the text found in them.
 */
#include "platform/linux/text_file.h"

#include <fstream>
#include <sstream>

namespace zanto::platform {

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // An empty file yields an empty string, not none.
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

std::string_view trim_ascii(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    // For " ab " begin is 1 and the last character is at 2, so two characters remain.
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

}  // namespace zanto::platform
