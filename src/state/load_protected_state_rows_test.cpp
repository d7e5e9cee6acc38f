/*
 * Saves three rows through the save_state_batch command and checks that load_protected_state_rows
 * answers two of them unchanged and leaves out setting_language.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "command_harness.h"
#include "state/state_store.h"

namespace zanto::state {
namespace {

TEST(LoadProtectedStateRows, AnswersProtectedRowsExactlyAsStored) {
    testing::CommandHarness harness;
    ASSERT_TRUE(harness.call(
        "save_state_batch",
        core::Json{{"entries", core::Json::array({core::Json::array({"holma_rp_chats", "[1]"}),
                                                  core::Json::array({"setting_language", "de"}),
                                                  core::Json::array({"setting_theme", ""})})}}));
    auto rows = load_protected_state_rows(*harness.state().pool);
    ASSERT_TRUE(rows);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& row : *rows) {
        pairs.emplace_back(row.key, row.value);
    }
    // Sorted by key, so the test does not depend on the order in which the rows come back.
    std::sort(pairs.begin(), pairs.end());
    // An empty value still counts as a row: setting_theme comes back with "" and is not skipped.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"holma_rp_chats", "[1]"},
                                                                       {"setting_theme", ""}}));
}

}  // namespace
}  // namespace zanto::state
