/*
 * Connects the lore functions to the command table under the names callers use. Each handler reads
 * its arguments, if it has any, calls one lore function with the shared settings and turns the
 * text result into a JSON value. The credential store is taken from the application state at the
 * time of the call, while the settings and the URL opener are fixed at registration.
 */
#include "lore/lore_commands.h"

#include <memory>

#include "app/app_state.h"
#include "lore/account_commands.h"
#include "lore/catalog_commands.h"

namespace zanto::lore {
namespace {

// The text becomes one JSON string and is not parsed, so a caller receives the service's document
// as a string. Errors keep their message.
core::Result<core::Json> as_text(core::Result<std::string> answer) {
    if (!answer) {
        return core::fail(std::move(answer).error());
    }
    return core::Json(std::move(answer).value());
}

// The state must already hold a credential store when a command that needs it runs, as the pointer
// is dereferenced directly.
platform::CredentialStore& credentials_of(app::AppState& state) {
    return *state.protection_services.credentials;
}

}  // namespace

void register_lore_commands(core::CommandTable& table, LoreServices services) {
    // The handlers share ownership of one read-only copy, which therefore lives as long as any of
    // them. The URL opener inside is only a reference, so its owner must keep it alive for as long
    // as the commands can run.
    const auto shared = std::make_shared<const LoreServices>(std::move(services));
    table.add_task("list_web_lore", [shared](const core::Args&, app::AppState&) {
        return as_text(list_web_lore(shared->client));
    });
    table.add_task("download_web_lore",
                   [shared](const core::Args& args, app::AppState&) -> core::Result<core::Json> {
                       // A missing or unusable argument ends the command here, before any lore
                       // function is called.
                       TRY_ASSIGN(const std::string lore_id, args.string("loreId"));
                       return as_text(download_web_lore(lore_id, shared->client));
                   });
    table.add_task(
        "upload_web_lore",
        [shared](const core::Args& args, app::AppState& state) -> core::Result<core::Json> {
            TRY_ASSIGN(const std::string payload, args.string("payloadJson"));
            return as_text(upload_web_lore(payload, credentials_of(state), shared->client));
        });
    table.add_task("begin_lore_account_link", [shared](const core::Args&, app::AppState&) {
        return as_text(begin_lore_account_link(shared->client, shared->url_opener));
    });
    table.add_task(
        "poll_lore_account_link",
        [shared](const core::Args& args, app::AppState& state) -> core::Result<core::Json> {
            TRY_ASSIGN(const std::string device_code, args.string("deviceCode"));
            return as_text(
                poll_lore_account_link(device_code, credentials_of(state), shared->client));
        });
    table.add_task("lore_account_status", [shared](const core::Args&, app::AppState& state) {
        return as_text(lore_account_status(credentials_of(state), shared->client));
    });
    table.add_task("disconnect_lore_account", [shared](const core::Args&, app::AppState& state) {
        return as_text(disconnect_lore_account(credentials_of(state), shared->client));
    });
}

}  // namespace zanto::lore
