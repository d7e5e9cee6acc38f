/*
 * Sends the shortcut as one batch of key events after checking that neither key is held, and
 * undoes a batch that was only partly accepted.
 */
#include "desktop/voice_typing.h"

#include <array>
#include <string>

namespace zanto::desktop {

core::Result<core::Json> press_voice_typing_shortcut(platform::KeyboardInput& keyboard) {
    // A shortcut pressed over keys the user still holds would reach the system as something else.
    const bool windows_key_held = keyboard.is_key_down(kLeftWindowsKey);
    const bool h_key_held = keyboard.is_key_down(kKeyH);
    if (windows_key_held || h_key_held) {
        return core::fail("VOICE_TYPING_KEYS_HELD");
    }
    constexpr std::array<platform::KeyEvent, 4> kShortcut{{
        {kLeftWindowsKey, false},
        {kKeyH, false},
        {kKeyH, true},
        {kLeftWindowsKey, true},
    }};
    const std::size_t accepted = keyboard.send(kShortcut);
    if (accepted == kShortcut.size()) {
        return core::Json(kShortcut.size());
    }
    // After one accepted event the Windows key is down with no release behind it. Both releases
    // are sent whatever the count, and the error reports the first batch's count.
    constexpr std::array<platform::KeyEvent, 2> kReleases{{{kKeyH, true}, {kLeftWindowsKey, true}}};
    keyboard.send(kReleases);
    return core::fail("VOICE_TYPING_INPUT_BLOCKED:" + std::to_string(accepted));
}

}  // namespace zanto::desktop
