/*
 * Searches the table from trusted_links() for an exact key and returns its address, or nothing
 * when no entry matches.
 */
#include "desktop/trusted_links.h"

#include <algorithm>

namespace zanto::desktop {

std::optional<std::string_view> trusted_link_url(std::string_view key) {
    const auto links = trusted_links();
    const auto found = std::ranges::find(links, key, &TrustedLink::key);
    if (found == links.end()) {
        return std::nullopt;
    }
    return found->url;
}

}  // namespace zanto::desktop
