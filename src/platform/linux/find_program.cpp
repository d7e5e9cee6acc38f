/*
 * Walks the search path from left to right and returns the first match, cutting off one folder per
 * round.
 */
#include "platform/find_program.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

bool is_executable_file(const std::filesystem::path& path) {
    struct stat status {};
    // Directories can pass the X_OK check too, hence the test for a regular file.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> find_program(std::string_view name,
                                                  std::string_view search_path) {
    while (true) {
        const std::size_t end = search_path.find(':');
        // Without a further ":" end is npos, and substr takes the whole rest.
        const std::filesystem::path folder(search_path.substr(0, end));
        if (folder.is_absolute() && is_executable_file(folder / name)) {
            return folder / name;
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        search_path.remove_prefix(end + 1);
    }
}

}  // namespace zanto::platform
