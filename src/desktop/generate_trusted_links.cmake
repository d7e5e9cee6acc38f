# Writes the native table of trusted links from the one file that the web UI reads too.
# Usage: cmake -DSOURCE=trusted-links.json -DOUTPUT=trusted_links_table.cpp -P generate_trusted_links.cmake
file(READ "${SOURCE}" json)

function(check_https_url url)
    # Addresses land in C++ string literals and in the browser's command line; only plain https
    # addresses are allowed in.
    if(NOT url MATCHES "^https://[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
        message(FATAL_ERROR "${SOURCE}: not a plain https address: ${url}")
    endif()
endfunction()

set(links "")
string(JSON link_count LENGTH "${json}" links)
math(EXPR last_link "${link_count} - 1")
foreach(index RANGE ${last_link})
    string(JSON key MEMBER "${json}" links ${index})
    string(JSON url GET "${json}" links "${key}")
    if(NOT key MATCHES "^[A-Za-z0-9]+$")
        message(FATAL_ERROR "${SOURCE}: a link key must be letters and digits: ${key}")
    endif()
    check_https_url("${url}")
    string(APPEND links "    {\"${key}\", \"${url}\"},\n")
endforeach()

set(prefixes "")
string(JSON prefix_count LENGTH "${json}" openerScopePrefixes)
math(EXPR last_prefix "${prefix_count} - 1")
foreach(index RANGE ${last_prefix})
    string(JSON prefix GET "${json}" openerScopePrefixes ${index})
    check_https_url("${prefix}")
    string(APPEND prefixes "    \"${prefix}\",\n")
endforeach()

file(WRITE "${OUTPUT}.new" "// Generated from ${SOURCE}; edit that file, not this one.
#include \"desktop/trusted_links.h\"

namespace zanto::desktop {
namespace {

constexpr TrustedLink kTrustedLinks[] = {
${links}};

constexpr std::string_view kOpenerScopePrefixes[] = {
${prefixes}};

}  // namespace

std::span<const TrustedLink> trusted_links() {
    return kTrustedLinks;
}

std::span<const std::string_view> opener_scope_prefixes() {
    return kOpenerScopePrefixes;
}

}  // namespace zanto::desktop
")
# Only a changed table is rewritten, so an unchanged one recompiles nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
