/*
 * Pins the extension test to the last dot of the file name, with inner, leading and trailing dots
 * and a folder that has an extension.
 */
#include "kobold/path_text.h"

#include <gtest/gtest.h>

namespace zanto::kobold {
namespace {

TEST(HasExtension, ReadsTheTextAfterTheLastDotOfTheFileName) {
    EXPECT_TRUE(has_extension("/m/model.Q4.GGUF", "gguf"));
    EXPECT_FALSE(has_extension("/m/model.gguf.part", "gguf"));
    EXPECT_FALSE(has_extension("/m/.gguf", "gguf"));
    EXPECT_FALSE(has_extension("/m.gguf/model", "gguf"));
    EXPECT_FALSE(has_extension("/m/model.", "gguf"));
}
}  // namespace
}  // namespace zanto::kobold
