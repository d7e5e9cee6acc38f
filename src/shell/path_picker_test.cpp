#include "shell/path_picker.h"

#include <gtest/gtest.h>

namespace zanto::shell {
namespace {

// The page names a filter and the picker adds its patterns once: "GGUF-Modelle (*.gguf)".
TEST(PathPicker, WritesEachFilterAsItsNameAndItsPatternsOnce) {
    const std::vector<FileFilter> filters{
        {QStringLiteral("GGUF-Modelle"), {QStringLiteral("gguf")}},
        {QStringLiteral("Pictures"), {QStringLiteral("png"), QStringLiteral("webp")}},
    };
    EXPECT_EQ(name_filters(filters), (QStringList{QStringLiteral("GGUF-Modelle (*.gguf)"),
                                                  QStringLiteral("Pictures (*.png *.webp)")}));
}

}  // namespace
}  // namespace zanto::shell
