/*
 * Finds out what a chosen executable is by running it twice and reading what it prints. The --help
 * answer comes first and is decisive: it must list known start options and yields the
 * capabilities. The --version answer only adds a version text, so its failure does not fail the
 * inspection.
 */
#include "kobold/inspect_kobold_exe.h"

#include "core/unicode_text.h"
#include "kobold/path_text.h"
#include "kobold/program_text.h"
#include "platform/program_runner.h"

namespace zanto::kobold {
namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(12);
constexpr std::size_t kMaxVersionBytes = 160;

core::Result<std::string> run_with_option(const std::filesystem::path& executable,
                                          const char* option) {
    TRY_ASSIGN(
        const platform::ProgramOutput output,
        platform::run_with_timeout(
            {.label = path_text(executable), .executable = executable, .arguments = {option}},
            kAnswerLimit));
    return combine_output(output);
}

}  // namespace

std::string version_from_output(std::string_view output) {
    for (const std::string_view line : core::split_lines(output)) {
        const std::string_view version = core::trim_unicode_whitespace(line);
        if (!version.empty()) {
            // The first line with text settles the result: if it is too long, later lines are not
            // tried. The limit counts bytes, so characters beyond ASCII use up more of it.
            return version.size() > kMaxVersionBytes ? kUnknownKoboldVersion : std::string(version);
        }
    }
    return kUnknownKoboldVersion;
}

core::Result<KoboldExeFacts> inspect_kobold_exe(const std::filesystem::path& executable) {
    TRY_ASSIGN(const std::string help_output, run_with_option(executable, "--help"));
    // What the program lists counts, not how it ends.
    const std::string help = core::ascii_lower(help_output);
    if (!lists_kobold_options(help)) {
        return core::fail(
            "Die ausgewählte EXE meldet keine unterstützten KoboldCpp-Startoptionen. Bitte "
            "verwende eine offizielle aktuelle KoboldCpp-Datei.");
    }
    // Kept as a result instead of using TRY_ASSIGN, so that an error becomes the unknown version
    // below.
    const auto version_output = run_with_option(executable, "--version");
    return KoboldExeFacts{
        .version = version_output ? version_from_output(*version_output) : kUnknownKoboldVersion,
        .capabilities = capabilities_from_help(help),
    };
}

}  // namespace zanto::kobold
