#pragma once

#include "core/json.h"
#include "core/result.h"
#include "kobold/start_plan.h"
#include "platform/system_sources.h"

namespace zanto::app {
struct AppState;
}

namespace zanto::kobold {

// Starts the user's KoboldCpp with a model, in the background, and keeps it as this run's server.
// Refuses with "Es läuft bereits ein KI-Modell!" while the server started earlier still runs (the
// web UI adopts that server on these words). Returns once the process has started, without
// waiting for the model to load; answers what was started.
core::Result<core::Json> start_kobold(const KoboldStartRequest& request, app::AppState& state,
                                      const platform::SystemSources& sources);

}  // namespace zanto::kobold
