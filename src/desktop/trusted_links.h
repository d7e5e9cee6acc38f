#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zanto::desktop {

// One web page that ZANTO may open in the browser: the page names it by key, never by address.
struct TrustedLink {
    std::string_view key;
    std::string_view url;
};

// The 28 trusted links, generated from web/shell/trusted-links.json, the same table the web UI
// reads, so the two sides cannot drift apart.
std::span<const TrustedLink> trusted_links();

// Address prefixes below which the page's own opener may open any page (the lore account pages),
// from the same file.
std::span<const std::string_view> opener_scope_prefixes();

// The address of `key`, compared exactly: case, spaces and all.
std::optional<std::string_view> trusted_link_url(std::string_view key);

}  // namespace zanto::desktop
