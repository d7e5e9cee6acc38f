#pragma once

#include "core/command_table.h"
#include "platform/keyboard_input.h"
#include "platform/url_opener.h"

namespace zanto::desktop {

// What the desktop commands need of the operating system; the host chooses, tests pass fakes.
struct DesktopServices {
    platform::UrlOpener& url_opener;
    // None where there is no voice typing shortcut to press.
    platform::KeyboardInput* keyboard = nullptr;
};

// open_trusted_url and open_windows_voice_typing, both on the serial lane: they hand their work
// to the system and answer at once.
void register_desktop_commands(core::CommandTable& table, DesktopServices services);

}  // namespace zanto::desktop
