#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "lore/lore_http_client.h"
#include "platform/credential_store.h"

// The public catalogue, the download of one published entry and the upload of one local entry.
// Each answers the service's text exactly as it arrived, once it passed its checks.
namespace zanto::lore {

core::Result<std::string> list_web_lore(const LoreClientSettings& client);

core::Result<std::string> download_web_lore(std::string_view lore_id,
                                            const LoreClientSettings& client);

// Sends `payload` byte for byte under the stored account; a refused token is deleted.
core::Result<std::string> upload_web_lore(std::string_view payload,
                                          platform::CredentialStore& credentials,
                                          const LoreClientSettings& client);

}  // namespace zanto::lore
