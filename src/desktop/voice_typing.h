#pragma once

#include "core/json.h"
#include "core/result.h"
#include "platform/keyboard_input.h"

namespace zanto::desktop {

inline constexpr std::uint16_t kLeftWindowsKey = 0x5B;
inline constexpr std::uint16_t kKeyH = 0x48;

// Presses Windows + H, the system shortcut that opens voice typing for the focused text box.
// Answers 4, the number of key events sent, or "VOICE_TYPING_KEYS_HELD" when the user still holds
// one of the two keys, or "VOICE_TYPING_INPUT_BLOCKED:{n}" when the system took only n events (the
// keys are then released again, so none stays pressed).
core::Result<core::Json> press_voice_typing_shortcut(platform::KeyboardInput& keyboard);

}  // namespace zanto::desktop
