/*
 * Checks the exact text of the generated literals, both the escaping and the line splitting.
 */
#include "cpp_literal.h"

#include <gtest/gtest.h>

namespace zanto::embed {
namespace {

TEST(CppStringLiteral, EscapesEveryByteThatCouldChangeTheText) {
    // The length 12 is given because the input holds a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(cpp_string_literal(std::string_view("a\"b\\c?\?=\n\0"
                                                  "1\xff",
                                                  12)),
              R"("a\042b\134c\077\077=\012\0001\377")");
}

TEST(CppStringLiteral, SplitsLongTextIntoAdjacentLiterals) {
    // 200 characters split as 96 + 96 + 8.
    const std::string text(200, 'x');
    EXPECT_EQ(cpp_string_literal(text), "\"" + std::string(96, 'x') + "\"\n    \"" +
                                            std::string(96, 'x') + "\"\n    \"" +
                                            std::string(8, 'x') + "\"");
}

}  // namespace
}  // namespace zanto::embed
