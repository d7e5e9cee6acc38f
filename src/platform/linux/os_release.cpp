/*
 * Finds the system's display name by parsing the os-release file into a map of unquoted values and
 * looking up the preferred keys in order. Lookup starts only after the whole text is parsed, so
 * the order of lines in the file does not decide which key wins.
 */
#include "platform/linux/os_release.h"

#include <map>

#include "platform/linux/text_file.h"

namespace zanto::platform {
namespace {

std::map<std::string, std::string, std::less<>> os_release_fields(std::string_view text) {
    std::map<std::string, std::string, std::less<>> fields;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim_ascii(text.substr(0, end));
        // Without a final newline the rest is consumed whole, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) {
            continue;
        }
        // The split is at the first "=", so later ones stay in the value; a repeated key keeps its
        // last value.
        fields.insert_or_assign(std::string(line.substr(0, equals)),
                                os_release_value(line.substr(equals + 1)));
    }
    return fields;
}

}  // namespace

std::string os_release_value(std::string_view written) {
    if (written.size() >= 2 && written.front() == '\'' && written.back() == '\'') {
        return std::string(written.substr(1, written.size() - 2));
    }
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') {
        return std::string(written);
    }
    constexpr std::string_view kEscapable = "$\"\\`";
    std::string value;
    const std::string_view inner = written.substr(1, written.size() - 2);
    for (std::size_t index = 0; index < inner.size(); ++index) {
        if (inner[index] == '\\' && index + 1 < inner.size() &&
            kEscapable.find(inner[index + 1]) != std::string_view::npos) {
            ++index;
        }
        value += inner[index];
    }
    return value;
}

std::optional<std::string> read_os_name(const std::filesystem::path& root) {
    auto text = read_text_file(root / "etc/os-release");
    // The second file is tried only when the first gives no text, not when it lacks a name.
    if (!text) {
        text = read_text_file(root / "usr/lib/os-release");
    }
    if (!text) {
        return std::nullopt;
    }
    const auto fields = os_release_fields(*text);
    for (const std::string_view key : {"PRETTY_NAME", "NAME"}) {
        const auto found = fields.find(key);
        // An empty PRETTY_NAME counts as absent, and NAME is tried next.
        if (found != fields.end() && !found->second.empty()) {
            return found->second;
        }
    }
    return std::nullopt;
}

}  // namespace zanto::platform
