#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zanto::platform {

// The whole content of a small system file; none when it cannot be read.
std::optional<std::string> read_text_file(const std::filesystem::path& path);

// Without ASCII blanks, tabs and line breaks around it: the padding of the kernel's own files.
std::string_view trim_ascii(std::string_view text);

}  // namespace zanto::platform
