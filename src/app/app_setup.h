#pragma once

#include <filesystem>
#include <memory>

#include "app/app_state.h"
#include "core/result.h"

namespace zanto::app {

inline constexpr const char* kDatabaseFileName = "holma_rp.db";

// Creates the application-data folder and opens the state database in it. Any failure is fatal to
// the host, which reports the text and exits; no command may be answered before this succeeds.
core::Result<std::unique_ptr<AppState>> app_setup(const std::filesystem::path& data_dir);

}  // namespace zanto::app
