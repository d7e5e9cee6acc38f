/*
 * Decides by exact lookup in a fixed list whether a state key stays plain. A name absent from the
 * list, even a misspelt or empty one, counts as protected.
 */
#include "protection/protected_keys.h"

#include <algorithm>
#include <array>

namespace zanto::protection {

bool is_protected_state_key(std::string_view key) {
    static constexpr std::array<std::string_view, 7> kPlainKeys{
        "setting_font",
        "setting_accent",
        "setting_language",
        "setting_ui_scale",
        "setting_light_mode",
        "setting_fullscreen",
        "setting_security_offer_seen",
    };
    return std::find(kPlainKeys.begin(), kPlainKeys.end(), key) == kPlainKeys.end();
}

}  // namespace zanto::protection
