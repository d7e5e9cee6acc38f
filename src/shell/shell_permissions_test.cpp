/*
 * Checks the grant from both sides: names that must pass, and names that must be refused with the
 * exact error text.
 */
#include "shell/shell_permissions.h"

#include <gtest/gtest.h>

namespace zanto::shell {
namespace {

TEST(ShellPermissions, AdmitTheWindowCallsOfThePageAndRefuseTheRestByName) {
    for (const auto* granted :
         {"plugin:window|show", "plugin:window|destroy", "plugin:event|listen",
          "plugin:dialog|open", "plugin:dialog|set_save_title", "plugin:opener|open_url"}) {
        EXPECT_TRUE(check_shell_permission(granted)) << granted;
    }
    // Some of these are near misses: "plugin:window-state|" begins like a granted prefix, and
    // "plugin:window|SHOW" differs from a granted name only in case.
    for (const auto* refused :
         {"plugin:window|set_title", "plugin:window|hide", "plugin:window|set_size",
          "plugin:window-state|save_window_state", "plugin:opener|reveal_item_in_dir",
          "plugin:webview|create_webview_window", "plugin:window|SHOW"}) {
        const auto answer = check_shell_permission(refused);
        ASSERT_FALSE(answer) << refused;
        EXPECT_EQ(answer.error(), std::string("Command ") + refused + " not allowed by ACL");
    }
}

}  // namespace
}  // namespace zanto::shell
