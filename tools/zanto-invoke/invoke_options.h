#pragma once

#include <filesystem>
#include <optional>

#include "lore/lore_http_client.h"

namespace zanto::invoke {

struct InvokeOptions {
    std::optional<std::filesystem::path> data_dir;
    // Where the lore client reaches the service: a fake on this machine in tests.
    lore::LoreClientSettings lore_client;
    // Addresses to open are appended to this file, one per line, instead of starting a browser.
    std::optional<std::filesystem::path> record_opened;
};

inline constexpr const char* kUsage =
    "usage: zanto-invoke [--data-dir DIR] [--record-opened FILE]\n"
    "                    [--lore-connect-to HOST:PORT] [--lore-ca-file FILE]\n"
    "                    [--lore-origin ORIGIN] [--lore-connect-timeout-ms N] [--lore-timeout-ms "
    "N]\n"
    "Reads {\"cmd\": NAME, \"args\": {...}} per line on standard input and answers\n"
    "{\"ok\": VALUE} or {\"error\": TEXT} per line. DIR defaults to the application-data folder.\n"
    "The --lore options point the lore client at a test service; the address, Host header and\n"
    "certificate check stay those of the real service. --record-opened writes each address the\n"
    "commands would open in the browser to FILE instead.\n";

// None when an option is unknown, lacks its value or has a malformed number.
std::optional<InvokeOptions> parse_invoke_options(int argc, char** argv);

}  // namespace zanto::invoke
