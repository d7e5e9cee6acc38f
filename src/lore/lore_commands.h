#pragma once

#include "core/command_table.h"
#include "lore/lore_http_client.h"
#include "platform/url_opener.h"

namespace zanto::lore {

// What the lore commands need besides the shared state: the opener for the account's connect page
// and how the client reaches the service (the real one, unless a test says otherwise).
struct LoreServices {
    platform::UrlOpener& url_opener;
    LoreClientSettings client;
};

// The seven lore service commands, each a task: they wait on the network.
void register_lore_commands(core::CommandTable& table, LoreServices services);

}  // namespace zanto::lore
