#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zanto::platform {

// One synthetic key press or release, by virtual-key code.
struct KeyEvent {
    std::uint16_t virtual_key;
    bool key_up;

    bool operator==(const KeyEvent&) const = default;
};

// The system keyboard as far as a keyboard shortcut needs it: whether a key is down right now, and
// injecting key events into the input stream of whichever window has the focus.
class KeyboardInput {
public:
    KeyboardInput() = default;
    KeyboardInput(const KeyboardInput&) = delete;
    KeyboardInput& operator=(const KeyboardInput&) = delete;
    virtual ~KeyboardInput() = default;

    virtual bool is_key_down(std::uint16_t virtual_key) = 0;
    // Answers how many of the events the system accepted, in order.
    virtual std::size_t send(std::span<const KeyEvent> events) = 0;
};

}  // namespace zanto::platform
