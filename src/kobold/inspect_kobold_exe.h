#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "kobold/kobold_capabilities.h"

namespace zanto::kobold {

inline constexpr const char* kUnknownKoboldVersion = "KoboldCpp-Version unbekannt";

struct KoboldExeFacts {
    std::string version;
    KoboldCapabilities capabilities;
};

// Asks the executable itself: runs it with --help and with --version, 12 seconds each. Fails with
// the runner's text when --help cannot run or does not answer, and when the help text lists no
// KoboldCpp start options; a --version that tells nothing gives kUnknownKoboldVersion.
core::Result<KoboldExeFacts> inspect_kobold_exe(const std::filesystem::path& executable);

// The first line of a --version answer that is not blank, trimmed; kUnknownKoboldVersion when
// there is none or it is longer than 160 bytes.
std::string version_from_output(std::string_view output);

}  // namespace zanto::kobold
