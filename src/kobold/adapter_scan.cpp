/*
 * Scans the two adapter folders with one helper that appends to a shared vector, then sorts it,
 * because std::unique removes only neighbouring duplicates.
 */
#include "kobold/adapter_scan.h"

#include <algorithm>

#include "kobold/chat_adapter.h"

namespace zanto::kobold {
namespace {

constexpr std::size_t kMaxEntriesPerFolder = 200;

void add_adapters_in(const std::filesystem::path& folder, std::vector<std::string>& found) {
    std::error_code error;
    std::size_t looked_at = 0;
    // The error_code overloads report a missing or unreadable folder through error instead of
    // throwing, so such a folder adds nothing and the other one still counts.
    for (std::filesystem::directory_iterator entry(folder, error), end;
         !error && entry != end && looked_at < kMaxEntriesPerFolder; entry.increment(error)) {
        ++looked_at;
        if (auto adapter = validate_chat_adapter(entry->path())) {
            found.push_back(std::move(adapter).value());
        }
    }
}

}  // namespace

std::vector<std::string> available_adapters(const std::filesystem::path& executable) {
    std::vector<std::string> found;
    for (const char* folder : {"kcpp_adapters", "adapters"}) {
        add_adapters_in(executable.parent_path() / folder, found);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace zanto::kobold
