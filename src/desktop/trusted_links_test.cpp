#include "desktop/trusted_links.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace zanto::desktop {
namespace {

// The keys the web UI's help, header and lorebook open; a key lost from the table would leave a
// button that only shows an error.
const std::set<std::string> kExpectedKeys{
    "website",          "loreWebsite",      "koboldCpp",        "huggingFace",     "rimDialogue3",
    "qwen25Instruct7",  "stheno8",          "magnum9",          "qwen35Instruct9", "magnum12",
    "rocinante12",      "qwen25Instruct14", "evaQwen14",        "rocinante16",     "magnum22",
    "cydonia24",        "magnum27",         "qwen35Instruct27", "qwen3MoE30",      "skyfall31",
    "qwen25Instruct32", "evaQwen32",        "valkyrie49",       "anubis70",        "magnum72",
    "magnum123",        "allTalk",          "comfyUi"};

TEST(TrustedLinks, HoldExactlyTheTwentyEightKeysWithHttpsAddresses) {
    std::set<std::string> keys;
    for (const auto& link : trusted_links()) {
        keys.emplace(link.key);
        EXPECT_TRUE(link.url.starts_with("https://")) << link.key << ": " << link.url;
    }
    EXPECT_EQ(keys, kExpectedKeys);
    EXPECT_EQ(trusted_links().size(), 28U);
}

TEST(TrustedLinks, TheLoreAccountPagesShareTheWebSitesHost) {
    ASSERT_EQ(opener_scope_prefixes().size(), 1U);
    EXPECT_EQ(opener_scope_prefixes()[0],
              std::string(*trusted_link_url("website")) + "lore/account/");
}

}  // namespace
}  // namespace zanto::desktop
