#include "state/written_json.h"

#include <string>

#include <gtest/gtest.h>

namespace zanto::state {
namespace {

TEST(WrittenLength, CountsTheTextsThePageWritesAsThePageCountsThem) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    for (const Case& item : {
             Case{R"({"a":1,"b":[true,false,null,{}],"c":"x y","":[]})", 48},
             Case{R"(["é","😀","–"])", 14},
             Case{R"("\"\\\b\f\n\r\t\u0000\u001f")", 28},
             Case{"\"\x7f\xe2\x80\xa8\"", 4},
             Case{"[0,-0.5,0.000001,123456789012345,-12.25,1000,0.1]", 49},
             Case{R"({"__proto__":{"x1":"1"}})", 24},
         }) {
        EXPECT_EQ(written_length(item.text), item.units) << item.text;
    }
}

TEST(WrittenLength, RefusesWhatThePageWouldWriteOtherwiseOrCannotBeSureOf) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    for (const std::string& text : {
             std::string(R"({"a": 1})"),
             std::string(" 1"),
             std::string("[1]\n"),
             std::string(R"("\/")"),
             std::string(R"("\u00e9")"),
             std::string(R"("\u001F")"),
             std::string(R"("\u007f")"),
             std::string(R"("\u000a")"),
             std::string(R"("\ud83d\ude00")"),
             std::string(R"("\x")"),
             std::string("1.0"),
             std::string("1e2"),
             std::string("-0"),
             std::string("01"),
             std::string("-"),
             std::string("0.0000001"),
             std::string("1234567890123456"),
             std::string("0.1234567890123456"),
             std::string(R"({"a":1,"a":2})"),
             std::string(R"({"1":2})"),
             std::string("\"\xc3\""),
             std::string("\"\xed\xa0\x80\""),
             std::string("\"\xc0\xaf\""),
             std::string("\"a\tb\""),
             std::string("[1,]"),
             std::string(R"(["open)"),
             std::string("{\"a\"}"),
             std::string("tru"),
             std::string(""),
             deep,
         }) {
        EXPECT_EQ(written_length(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zanto::state
