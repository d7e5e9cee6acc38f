/*
 * Checks the window icon against the files really embedded in the build, then against a table that
 * has no picture.
 */
#include "shell/window_icon.h"

#include <gtest/gtest.h>

#include "shell/content_security_policy.h"
#include "shell/embedded_files.h"

namespace zanto::shell {
namespace {

TEST(WindowIcon, IsThePagePictureAtThirtyTwoPixels) {
    const WebFiles files(embedded_files(), content_security_policy_header());
    const QImage icon = window_icon(files);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_RGBA8888);
    // The rounded corners are transparent, the middle is drawn.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(WindowIcon, IsNullWithoutAPicture) {
    // The picture's path falls back to this page, so the icon must be null whether or not its
    // empty body unpacks.
    const EmbeddedFile only_page{"/index.html", "", 0};
    const WebFiles files(std::span(&only_page, 1), "");
    EXPECT_TRUE(window_icon(files).isNull());
}

}  // namespace
}  // namespace zanto::shell
