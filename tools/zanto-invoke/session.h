#pragma once

#include <string>

#include "core/dispatcher.h"

namespace zanto::invoke {

// One request line in, one answer line out: `{"cmd": NAME, "args": {...}}` becomes `{"ok": VALUE}`
// or `{"error": TEXT}`. A malformed request is answered like a failed command, so a session of
// many requests goes on after it.
class Session {
public:
    explicit Session(const core::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // Waits for the command's answer, so answers come in request order. The line is released once
    // it is read, since it may hold a whole backup.
    std::string answer(std::string request_line) const;

private:
    const core::Dispatcher& dispatcher_;
};

}  // namespace zanto::invoke
