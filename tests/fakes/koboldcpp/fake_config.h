#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zanto::fake_kobold {

// How one copy of the fake behaves, read from "<its own path>.fake.json" beside it, so that copies
// under different names in one folder can play different KoboldCpp builds. Every member is
// optional; README.md lists them.
struct FakeConfig {
    std::string help;
    bool help_on_stderr = false;
    // None: --version prints nothing.
    std::optional<std::string> version;
    int exit_code = 0;
    int load_ms = 0;
    bool spawn_helper = false;
    std::filesystem::path record;
};

// The built-in help text: a current build that offers every option the application knows.
extern const char* const kDefaultHelp;
inline constexpr const char* kDefaultVersion = "1.99.fake";

// A missing file gives the defaults; an unreadable or malformed one ends the fake with a message,
// since a test that meant to configure it would otherwise pass for the wrong reason.
FakeConfig load_fake_config(const std::filesystem::path& own_path);

}  // namespace zanto::fake_kobold
