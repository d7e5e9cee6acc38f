#include "protection/base64url.h"

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesAndDecodesBothWays) {
    const auto& [bytes, text] = GetParam();
    const std::span<const unsigned char> raw(reinterpret_cast<const unsigned char*>(bytes.data()),
                                             bytes.size());
    EXPECT_EQ(encode_base64url(raw), text);
    EXPECT_EQ(base64url_length(bytes.size()), text.size());
    const auto decoded = decode_base64url(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4648, Base64RoundTrip,
    ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg"}, Base64Case{"fo", "Zm8"},
                      Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg"},
                      Base64Case{"fooba", "Zm9vYmE"}, Base64Case{"foobar", "Zm9vYmFy"},
                      // The two characters where this alphabet differs from the standard one.
                      Base64Case{"\xfb\xff\xbf", "-_-_"}, Base64Case{"\xff\xff", "__8"}));

TEST(Base64Url, RefusesEveryTextOutsideTheStrictForm) {
    for (const char* text : {
             "Zg==",   // padding
             "Zm8=",   // padding
             "Zm9v=",  // padding after a whole group
             "Z",      // a lone character carries no whole byte
             "Zm9vY",  // the same after a group
             "Zh",     // leftover bits: "Zg" is the one text of "f"
             "Zm9",    // leftover bits: "Zm8" is the one text of "fo"
             "+/+/",   // the standard alphabet's characters
             "Zm 9v",  // white space
             "Zm9\n",  // a line break
             "Zm9\xC3\xA4",
         }) {
        EXPECT_EQ(decode_base64url(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zanto::protection
