/*
 * Pins the list of plain keys from both sides: the seven listed names must come back unprotected,
 * and near misses must come back protected.
 */
#include "protection/protected_keys.h"

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

TEST(ProtectedKeys, KeepsExactlySevenDisplaySettingsPlain) {
    for (const char* plain :
         {"setting_font", "setting_accent", "setting_language", "setting_ui_scale",
          "setting_light_mode", "setting_fullscreen", "setting_security_offer_seen"}) {
        EXPECT_FALSE(is_protected_state_key(plain)) << plain;
    }
    // A lookup that ignored case, trimmed spaces or compared only beginnings would let
    // "Setting_language", "setting_language " or "setting_font_size" through as plain.
    for (const char* protected_key :
         {"holma_rp_chats", "setting_theme", "Setting_language", "setting_language ",
          "setting_languag", "setting_font_size", "unknown", ""}) {
        EXPECT_TRUE(is_protected_state_key(protected_key)) << protected_key;
    }
}

}  // namespace
}  // namespace zanto::protection
