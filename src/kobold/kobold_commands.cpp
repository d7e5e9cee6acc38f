/*
 * Connects command names to the functions that do the work. Each handler decodes its arguments by
 * their camelCase keys, passes them on and wraps the result as JSON; the first argument that fails
 * to decode ends the command with its error. Checks that have nothing to report answer null on
 * success. register_kobold_commands puts the handlers into the table and hands the machine to
 * those that need it.
 */
#include "kobold/kobold_commands.h"

#include "core/unicode_text.h"
#include "kobold/chat_adapter.h"
#include "kobold/gguf_metadata.h"
#include "kobold/hardware_report.h"
#include "kobold/kobold_executable.h"
#include "kobold/kobold_inspection.h"
#include "kobold/model_path.h"
#include "kobold/start_kobold.h"
#include "kobold/stop_kobold.h"

namespace zanto::kobold {
namespace {

using core::Args;
using core::Json;
using core::Result;

// A text argument that may also be null or missing. Args reads required members only; a decoder
// that never ran tells that the member was missing.
Result<std::optional<std::string>> optional_string(const Args& args, std::string_view key) {
    // Three cases are told apart: a missing key and an explicit null both give an empty optional,
    // while a value of the wrong type, such as 7, has run the decoder, so `present` is true and
    // its error is returned.
    bool present = false;
    auto decoded =
        args.decode(key, [&present](const Json& value) -> Result<std::optional<std::string>> {
            // This must be set before the value is decoded; otherwise a wrong type would look like
            // a missing member and its error would be swallowed.
            present = true;
            if (value.is_null()) {
                return std::optional<std::string>();
            }
            TRY_ASSIGN(std::string text, core::decode_string(value));
            return std::optional<std::string>(std::move(text));
        });
    if (!decoded && !present) {
        return std::optional<std::string>();
    }
    return decoded;
}

Result<Json> start_kobold_command(const Args& args, app::AppState& state,
                                  const platform::SystemSources& machine) {
    // The request is filled field by field, and the server is started only after all four
    // arguments have decoded, so a malformed call starts nothing.
    KoboldStartRequest request;
    TRY_ASSIGN(request.kobold_path, args.string("koboldPath"));
    TRY_ASSIGN(request.model_path, args.string("modelPath"));
    TRY_ASSIGN(request.context_size, args.decode("contextSize", decode_u32));
    TRY_ASSIGN(request.options, args.decode("launchOptions", decode_launch_options));
    return start_kobold(request, state, machine);
}

Result<Json> stop_kobold_command(const Args& args, app::AppState& state) {
    TRY_ASSIGN(const auto kobold_path, optional_string(args, "koboldPath"));
    TRY_ASSIGN(std::string answer, stop_kobold(kobold_path, state));
    return Json(std::move(answer));
}

// The state is not used, but the parameter keeps the signature the table expects, so the function
// can be registered without a lambda.
Result<Json> validate_kobold_path(const Args& args, app::AppState& /*state*/) {
    TRY_ASSIGN(const std::string path, args.string("koboldPath"));
    TRY(validate_kobold_exe_path(path));
    return Json(nullptr);
}

Result<Json> inspect_kobold_executable_command(const Args& args,
                                               const platform::SystemSources& machine) {
    TRY_ASSIGN(const std::string path, args.string("koboldPath"));
    return inspect_kobold_executable(path, machine);
}

Result<Json> read_gguf_metadata(const Args& args, app::AppState& /*state*/) {
    TRY_ASSIGN(const std::string path, args.string("modelPath"));
    TRY_ASSIGN(const GgufMetadata metadata, read_gguf_header(path));
    return to_json(metadata);
}

Result<Json> validate_model_directory_command(const Args& args, app::AppState& /*state*/) {
    TRY_ASSIGN(const std::string folder, args.string("modelDirectory"));
    TRY(validate_model_directory(folder));
    return Json(nullptr);
}

Result<Json> validate_chat_adapter_file(const Args& args, app::AppState& /*state*/) {
    TRY_ASSIGN(const std::string path, args.string("adapterPath"));
    // Surrounding white space is removed here, before the check, and the answer is the canonical
    // path rather than the text that was sent.
    TRY_ASSIGN(std::string canonical,
               validate_chat_adapter(std::string(core::trim_unicode_whitespace(path))));
    return Json(std::move(canonical));
}

}  // namespace

void register_kobold_commands(core::CommandTable& table, const platform::SystemSources& machine) {
    // The lambda keeps its own copy of `machine`, so the table does not depend on the caller's
    // object staying alive.
    table.add_sync("start_kobold", [machine](const Args& args, app::AppState& state) {
        return start_kobold_command(args, state, machine);
    });
    table.add_sync("stop_kobold", stop_kobold_command);
    table.add_sync("validate_kobold_path", validate_kobold_path);
    table.add_sync("inspect_kobold_executable", [machine](const Args& args, app::AppState&) {
        return inspect_kobold_executable_command(args, machine);
    });
    table.add_sync("read_gguf_metadata", read_gguf_metadata);
    table.add_sync("validate_model_directory", validate_model_directory_command);
    table.add_sync("validate_chat_adapter_file", validate_chat_adapter_file);
    table.add_sync("detect_hardware", [machine](const Args&, app::AppState&) -> Result<Json> {
        return detect_hardware(machine);
    });
    table.add_sync("get_system_info", [machine](const Args&, app::AppState&) -> Result<Json> {
        return get_system_info(machine);
    });
}

}  // namespace zanto::kobold
