#pragma once

#include <optional>
#include <string>

#include "core/result.h"

namespace zanto::app {
struct AppState;
}

namespace zanto::kobold {

// Ends the KoboldCpp server this run started, with every process of its process group. When none
// is tracked, or it cannot be ended, the processes of this user running exactly the given
// executable (or, without one, the executable of the last start) are ended instead. Forgets the
// executable of the last start. Answers "KI gestoppt." when a server was ended, else "Keine
// laufende KI gefunden.".
core::Result<std::string> stop_kobold(const std::optional<std::string>& kobold_path,
                                      app::AppState& state);

// What the desktop window calls when it has been destroyed, before the application ends: ends the
// tracked server and its process group, then, if a start in this run was not followed by a stop,
// the processes of this user still running that executable. Never fails; bounded by the waits of
// the process ending (a few seconds at most).
void clean_up_on_exit(app::AppState& state);

}  // namespace zanto::kobold
