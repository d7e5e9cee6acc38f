#pragma once

#include <string>

#include "fake_state.h"

namespace zanto::fake_kobold {

// Serves KoboldCpp's HTTP interface as the web UI uses it, and the fake's own /__fake/ paths, on
// 127.0.0.1 and ::1 at the launch's port, until the process is ended. Answers the exit code: 1
// when a port cannot be bound.
int serve(FakeState& state, const std::string& version);

}  // namespace zanto::fake_kobold
