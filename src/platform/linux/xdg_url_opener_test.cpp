/*
 * Checks the opener with a shell script in place of the real program, and with a path that does
 * not exist. The script runs on its own after open_url() returns, so its record has to be awaited.
 */
#include "platform/linux/xdg_url_opener.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace zanto::platform {
namespace {

// Polls for about two seconds. The closing line break marks a finished record; without one the
// result is empty.
std::string read_when_written(const std::filesystem::path& file) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::ifstream stream(file);
        std::stringstream text;
        text << stream.rdbuf();
        if (text.str().ends_with('\n')) {
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

TEST(XdgUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    const testing::TempDir scratch;
    const auto record = scratch.path() / "arguments";
    const auto opener = scratch.path() / "opener";
    // Records the argument count and each argument, then the line break in a second step.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string()
                          << "'\necho >> '" << record.string() << "'\n";
    ::chmod(opener.c_str(), 0700);

    XdgUrlOpener url_opener(opener);
    // A shell would split or run parts of this address; the count of 1 shows it arrived whole.
    const std::string address = "https://zanto.example/a b;$(id)&c=d";
    ASSERT_TRUE(url_opener.open_url(address));
    EXPECT_EQ(read_when_written(record), "1|" + address + "|\n");
}

TEST(XdgUrlOpener, ReportsAMissingOpener) {
    XdgUrlOpener url_opener("/nonexistent/xdg-open");
    const auto opened = url_opener.open_url("https://zanto.example/");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), "No such file or directory");
}

}  // namespace
}  // namespace zanto::platform
