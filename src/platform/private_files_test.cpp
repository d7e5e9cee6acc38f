/*
 * Checks modes, repeated creation and error texts on real files in a temporary folder.
 */
#include "platform/private_files.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace zanto::platform {
namespace {

// The mask drops the file type and keeps the permission bits with the set-id and sticky ones, so
// an unexpected one would show.
mode_t mode_of(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(PrivateFiles, CreatesTheFolderWithParentsForTheUserAlone) {
    const testing::TempDir scratch;
    const auto folder = scratch.path() / "share" / "app.zanto.desktop";
    ASSERT_TRUE(create_private_folder(folder));
    EXPECT_EQ(mode_of(folder), 0700U);
    ASSERT_TRUE(create_private_folder(folder)) << "an existing folder is fine";

    // The trailing slash must not cost the folder its narrow mode.
    const auto with_slash = scratch.path() / "other/";
    ASSERT_TRUE(create_private_folder(with_slash));
    EXPECT_EQ(mode_of(scratch.path() / "other"), 0700U);
}

TEST(PrivateFiles, CreatesTheFileForTheUserAloneAndKeepsAnExistingOne) {
    const testing::TempDir scratch;
    const auto file = scratch.path() / "holma_rp.db";
    ASSERT_TRUE(create_private_file(file));
    EXPECT_EQ(mode_of(file), 0600U);

    // Content written between the two calls shows that the second does not truncate.
    std::ofstream(file) << "content";
    ASSERT_TRUE(create_private_file(file));
    std::ifstream in(file);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "content");
}

TEST(PrivateFiles, ReportsTheOperatingSystemsError) {
    const testing::TempDir scratch;
    const auto blocker = scratch.path() / "file";
    std::ofstream(blocker) << "x";
    // The parent is a plain file, so creating the parents already fails and the message names
    // `blocker`, not "data".
    const auto folder = create_private_folder(blocker / "data");
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error(), blocker.string() + ": Not a directory");
}

}  // namespace
}  // namespace zanto::platform
