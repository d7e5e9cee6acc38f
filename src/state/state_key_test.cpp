/*
 * Checks is_valid_state_key against a table of keys, with cases at both ends of the length range
 * and with bytes outside the allowed set.
 */
#include "state/state_key.h"

#include <string>

#include <gtest/gtest.h>

namespace zanto::state {
namespace {

// The key is a std::string so that a case can contain a zero byte.
struct KeyCase {
    std::string key;
    bool valid;
};

class StateKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StateKeyTest, CountsBytesOfAsciiLettersDigitsDotDashUnderscore) {
    EXPECT_EQ(is_valid_state_key(GetParam().key), GetParam().valid) << GetParam().key;
}

// 127 letters and the two bytes of "ä" make 128 characters but 129 bytes, so that key is too long
// as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, StateKeyTest,
    ::testing::Values(KeyCase{"a", true}, KeyCase{"holma_rp_chats", true},
                      KeyCase{"Setting.UI-scale_2", true}, KeyCase{std::string(128, 'k'), true},
                      KeyCase{std::string(129, 'k'), false}, KeyCase{"", false},
                      KeyCase{"with space", false}, KeyCase{"a/b", false},
                      KeyCase{"\xC3\xA4", false},  // "ä", two bytes outside ASCII
                      KeyCase{std::string(127, 'k') + "\xC3\xA4", false},
                      KeyCase{std::string("a\0b", 3), false}, KeyCase{"tab\t", false},
                      KeyCase{"colon:", false}));

}  // namespace
}  // namespace zanto::state
