/*
 * Fills one command table by handing it to each area's registration in turn, along with the
 * desktop services, machine sources or lore settings that area needs.
 */
#include "app/all_commands.h"

#include "kobold/kobold_commands.h"
#include "lore/lore_commands.h"
#include "protection/protection_commands.h"
#include "state/state_commands.h"

namespace zanto::app {

void register_all_commands(core::CommandTable& table, const desktop::DesktopServices& desktop,
                           const platform::SystemSources& machine,
                           lore::LoreClientSettings lore_client) {
    kobold::register_kobold_commands(table, machine);
    state::register_state_commands(table);
    protection::register_protection_commands(table);
    desktop::register_desktop_commands(table, desktop);
    // The lore commands share the desktop's URL opener; the settings are moved because this is
    // their last use.
    lore::register_lore_commands(table, {desktop.url_opener, std::move(lore_client)});
}

}  // namespace zanto::app
