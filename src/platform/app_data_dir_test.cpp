/*
 * Runs resolve_app_data_dir over a table of made-up environments, so the outcome does not depend
 * on the variables of the process running the tests. A lambda over each case's map plays the part
 * of the environment.
 */
#include "platform/app_data_dir.h"

#include <map>

#include <gtest/gtest.h>

namespace zanto::platform {
namespace {

struct DataDirCase {
    std::map<std::string, std::string> environment;
    std::optional<std::filesystem::path> expected;
};

class AppDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(AppDataDirTest, FollowsTheXdgRules) {
    const auto& environment = GetParam().environment;
    const auto resolved = resolve_app_data_dir([&](const char* name) -> std::optional<std::string> {
        // A name absent from the map counts as unset, while one mapped to "" counts as set but
        // empty; the table covers both.
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(resolved, GetParam().expected);
}

// XDG_DATA_HOME wins when both are usable, gives way to HOME when empty or relative, and nothing
// is returned once HOME fails too.
INSTANTIATE_TEST_SUITE_P(
    Environments, AppDataDirTest,
    ::testing::Values(DataDirCase{{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/u"}},
                                  "/data/app.zanto.desktop"},
                      DataDirCase{{{"HOME", "/home/u"}}, "/home/u/.local/share/app.zanto.desktop"},
                      DataDirCase{{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
                                  "/home/u/.local/share/app.zanto.desktop"},
                      DataDirCase{{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/u"}},
                                  "/home/u/.local/share/app.zanto.desktop"},
                      DataDirCase{{{"HOME", "relative"}}, std::nullopt},
                      DataDirCase{{{"HOME", ""}}, std::nullopt}, DataDirCase{{}, std::nullopt}));

}  // namespace
}  // namespace zanto::platform
