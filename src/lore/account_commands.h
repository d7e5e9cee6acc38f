#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "lore/lore_http_client.h"
#include "platform/credential_store.h"
#include "platform/url_opener.h"

// Linking this installation to a lore account by device code, the account's status and its
// disconnection. The web UI drives the link and carries the device code between the calls; the
// native side keeps only the access token, and never hands it out.
namespace zanto::lore {

// The service's page where the user confirms `user_code`, inserted as it is.
std::string build_lore_connect_url(std::string_view user_code);

// Asks for a device code, opens the connect page for its user code, answers the reply as received.
core::Result<std::string> begin_lore_account_link(const LoreClientSettings& client,
                                                  platform::UrlOpener& opener);

// A pending reply as received; a connected one stores the token and answers the reply without it.
core::Result<std::string> poll_lore_account_link(std::string_view device_code,
                                                 platform::CredentialStore& credentials,
                                                 const LoreClientSettings& client);

core::Result<std::string> lore_account_status(platform::CredentialStore& credentials,
                                              const LoreClientSettings& client);

core::Result<std::string> disconnect_lore_account(platform::CredentialStore& credentials,
                                                  const LoreClientSettings& client);

}  // namespace zanto::lore
