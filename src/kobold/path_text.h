#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zanto::kobold {

// A path as text for messages and answers; bytes that are not UTF-8 become U+FFFD.
std::string path_text(const std::filesystem::path& path);

// Whether the file name's extension, the text after its last ".", equals `extension` in any ASCII
// case. A name whose only "." is its first character (".gguf") has no extension.
bool has_extension(const std::filesystem::path& path, std::string_view extension);

}  // namespace zanto::kobold
