/*
 * Drives press_voice_typing_shortcut() with a fake keyboard, so no real key is pressed. Each case
 * sets which keys are held and how many events each send() accepts, then compares the answer, the
 * keys asked about and the batches sent. Together they cover success, a held key and a batch cut
 * short.
 */
#include "desktop/voice_typing.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace zanto::desktop {
namespace {

using platform::KeyEvent;

// A system keyboard whose held keys and accepted event counts the test chooses; it records every
// question and every batch of events.
class FakeKeyboard : public platform::KeyboardInput {
public:
    FakeKeyboard(std::set<std::uint16_t> held, std::vector<std::size_t> accepted_per_send)
        : held_(std::move(held)), accepted_(std::move(accepted_per_send)) {}

    bool is_key_down(std::uint16_t virtual_key) override {
        asked.push_back(virtual_key);
        return held_.contains(virtual_key);
    }

    std::size_t send(std::span<const KeyEvent> events) override {
        sent.emplace_back(events.begin(), events.end());
        // The nth call takes the nth count. A call the case did not plan for makes at() throw,
        // which fails the test.
        const std::size_t accepted = accepted_.at(sent.size() - 1);
        // Capped at the batch size, since a keyboard cannot accept more events than it was given.
        return std::min(accepted, events.size());
    }

    std::vector<std::uint16_t> asked;
    std::vector<std::vector<KeyEvent>> sent;

private:
    std::set<std::uint16_t> held_;
    std::vector<std::size_t> accepted_;
};

constexpr std::uint16_t kRightWindowsKey = 0x5C;
// Written as plain key codes and not with the header's constants, so a wrong change to those
// constants makes the tests fail.
const std::vector<KeyEvent> kShortcut{{0x5B, false}, {0x48, false}, {0x48, true}, {0x5B, true}};
const std::vector<KeyEvent> kReleases{{0x48, true}, {0x5B, true}};

struct VoiceTypingCase {
    const char* name;
    std::set<std::uint16_t> held;
    // One count for each expected send(); empty where a held key must prevent sending.
    std::vector<std::size_t> accepted_per_send;
    const char* error;  // none when the shortcut went through
    std::vector<std::vector<KeyEvent>> sent;
};

class VoiceTyping : public ::testing::TestWithParam<VoiceTypingCase> {};

TEST_P(VoiceTyping, PressesWindowsHOrExplainsWhyNot) {
    FakeKeyboard keyboard(GetParam().held, GetParam().accepted_per_send);
    const auto answer = press_voice_typing_shortcut(keyboard);
    if (GetParam().error == nullptr) {
        ASSERT_TRUE(answer) << answer.error();
        EXPECT_EQ(*answer, core::Json(4));
    } else {
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), GetParam().error);
    }
    // Both keys are asked about in this order in every case, even when the first is already held,
    // so the code must not stop at the first answer.
    EXPECT_EQ(keyboard.asked, (std::vector<std::uint16_t>{0x5B, 0x48}));
    EXPECT_EQ(keyboard.sent, GetParam().sent);
}

// With {1, 2} the first batch stops after one event, the releases follow and are accepted in full,
// and the error still says 1. With {0, 0} the releases are sent although nothing was pressed. The
// right Windows key has its own code, 0x5C, which is never asked about, so holding it does not
// block the shortcut.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceTyping,
    ::testing::Values(
        VoiceTypingCase{"allAccepted", {}, {4}, nullptr, {kShortcut}},
        VoiceTypingCase{
            "rightWindowsKeyDoesNotCount", {kRightWindowsKey}, {4}, nullptr, {kShortcut}},
        VoiceTypingCase{"windowsKeyHeld", {0x5B}, {}, "VOICE_TYPING_KEYS_HELD", {}},
        VoiceTypingCase{"hHeld", {0x48}, {}, "VOICE_TYPING_KEYS_HELD", {}},
        VoiceTypingCase{"onlyTheFirstAccepted",
                        {},
                        {1, 2},
                        "VOICE_TYPING_INPUT_BLOCKED:1",
                        {kShortcut, kReleases}},
        VoiceTypingCase{
            "noneAccepted", {}, {0, 0}, "VOICE_TYPING_INPUT_BLOCKED:0", {kShortcut, kReleases}},
        VoiceTypingCase{
            "threeAccepted", {}, {3, 2}, "VOICE_TYPING_INPUT_BLOCKED:3", {kShortcut, kReleases}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zanto::desktop
