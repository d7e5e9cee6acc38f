/*
 * Turns the command line into InvokeOptions by walking it in name and value pairs. The first bad
 * pair ends parsing with no result, so a caller never sees half-filled options. When an option is
 * repeated, the later value replaces the earlier one.
 */
#include "invoke_options.h"

#include <charconv>
#include <string_view>

namespace zanto::invoke {
namespace {

std::optional<std::chrono::milliseconds> milliseconds_of(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a positive number: "250ms" stops at the "m" and is refused, as are
    // "0", "-5", empty text and a value too large for long.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(value);
}

}  // namespace

std::optional<InvokeOptions> parse_invoke_options(int argc, char** argv) {
    InvokeOptions options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view name = argv[index];
        // Every option takes a value, so a name in last place is refused before it is even looked
        // at.
        if (index + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++index];
        if (name == "--data-dir") {
            options.data_dir = value;
        } else if (name == "--record-opened") {
            options.record_opened = value;
        } else if (name == "--lore-connect-to") {
            options.lore_client.connect_to = std::string(value);
        } else if (name == "--lore-ca-file") {
            options.lore_client.ca_file = value;
        } else if (name == "--lore-origin") {
            options.lore_client.origin = std::string(value);
        } else if (name == "--lore-connect-timeout-ms" || name == "--lore-timeout-ms") {
            const auto limit = milliseconds_of(value);
            if (!limit) {
                return std::nullopt;
            }
            (name == "--lore-timeout-ms" ? options.lore_client.total_timeout
                                         : options.lore_client.connect_timeout) = *limit;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace zanto::invoke
