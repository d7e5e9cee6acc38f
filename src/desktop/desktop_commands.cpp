/*
 * Connects the two desktop commands to the operating system services the host supplies. Each
 * registered handler ignores the application state and passes its service to a function above,
 * which answers with JSON or an error text. A link is looked up before the opener is called, so an
 * unknown key never reaches the browser.
 */
#include "desktop/desktop_commands.h"

#include <string>

#include "desktop/trusted_links.h"
#include "desktop/voice_typing.h"

namespace zanto::desktop {
namespace {

// The page sends a key, never an address: only the address of the key's own entry is opened.
core::Result<core::Json> open_trusted_url(const core::Args& args, platform::UrlOpener& opener) {
    TRY_ASSIGN(const std::string target, args.string("target"));
    const auto url = trusted_link_url(target);
    if (!url) {
        return core::fail("Nicht freigegebenes externes Linkziel.");
    }
    const auto opened = opener.open_url(std::string(*url));
    if (!opened) {
        return core::fail("Der Standardbrowser konnte nicht geöffnet werden: " + opened.error());
    }
    return core::Json(nullptr);
}

core::Result<core::Json> open_windows_voice_typing(platform::KeyboardInput* keyboard) {
    // A null keyboard is the host's way of saying that the shortcut does not exist here.
    if (keyboard == nullptr) {
        return core::fail("VOICE_TYPING_WINDOWS_ONLY");
    }
    return press_voice_typing_shortcut(*keyboard);
}

}  // namespace

void register_desktop_commands(core::CommandTable& table, DesktopServices services) {
    // The handlers capture the opener and the keyboard themselves, not the services parameter,
    // which ends with this call. Both must outlive the table.
    table.add_sync("open_trusted_url",
                   [&opener = services.url_opener](const core::Args& args, app::AppState&) {
                       return open_trusted_url(args, opener);
                   });
    table.add_sync("open_windows_voice_typing",
                   [keyboard = services.keyboard](const core::Args&, app::AppState&) {
                       return open_windows_voice_typing(keyboard);
                   });
}

}  // namespace zanto::desktop
