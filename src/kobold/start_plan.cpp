/*
 * Validates a start request and turns it into a plan; it reads files and runs the executable for
 * its facts, but starts no server. One KoboldStartPlan is filled step by step, and later steps
 * read what earlier ones stored: the capabilities decide about the chat template, the backend and
 * the launch options. Each helper returns its first failure and TRY hands it on at once, so the
 * order of the steps decides which message appears when several things are wrong.
 */
#include "kobold/start_plan.h"

#include "core/unicode_text.h"
#include "kobold/backend_profile.h"
#include "kobold/chat_adapter.h"
#include "kobold/gguf_metadata.h"
#include "kobold/gpu_detection.h"
#include "kobold/inspect_kobold_exe.h"
#include "kobold/kobold_command_line.h"
#include "kobold/kobold_executable.h"
#include "kobold/model_path.h"

namespace zanto::kobold {
namespace {

// Both limits are allowed values: 2048 and 131072 pass, 2047 and 131073 do not. The error text in
// plan_kobold_start repeats the numbers and has to change with them.
constexpr std::uint32_t kMinContextSize = 2048;
constexpr std::uint32_t kMaxContextSize = 131072;

// KoboldCpp reads the model path as its first argument, so it is passed absolute, in a canonical
// folder: a relative path starting with "-" could otherwise pass for an option. A link to the
// model file itself is kept, not resolved: its name is the one the user chose, and the one
// KoboldCpp reports as the model's name (a download cache names its files by their hash).
core::Result<std::filesystem::path> absolute_model(std::string_view requested) {
    TRY_ASSIGN(const std::string model, validate_model_path(requested));
    std::error_code error;
    // The overloads with an error code report failures without throwing. Both steps share the
    // variable and end in the same message.
    const std::filesystem::path absolute = std::filesystem::absolute(model, error);
    if (!error) {
        // Fails when the folder does not exist. With /link pointing to /data, the request
        // /link/Chosen.gguf becomes /data/Chosen.gguf, even when Chosen.gguf is itself a link.
        auto folder = std::filesystem::canonical(absolute.parent_path(), error);
        if (!error) {
            return folder / absolute.filename();
        }
    }
    return core::fail("Die ausgewählte Modelldatei wurde nicht gefunden: " + model);
}

// Needs plan.capabilities to be filled in. Sets the template flags for the chosen mode, and the
// adapter path for "manual" only. Modes are compared exactly, so "Jinja" is refused.
core::Result<void> plan_chat_template(const KoboldStartRequest& request, KoboldStartPlan& plan) {
    const ChatTemplateOptions& chat_template = request.options.chat_template;
    if (chat_template.mode == "manual") {
        if (!plan.capabilities.chat_completions_adapter) {
            return core::fail("Diese KoboldCpp-EXE unterstützt --chatcompletionsadapter nicht.");
        }
        // Blanks around the path are dropped first; a path of blanks alone becomes empty and is
        // refused by the validation.
        TRY_ASSIGN(plan.adapter_path,
                   validate_chat_adapter(
                       std::string(core::trim_unicode_whitespace(chat_template.adapter_path))));
        // Flag and path are two separate arguments, so a path with spaces needs no quoting.
        plan.template_flags = {"--chatcompletionsadapter", plan.adapter_path};
        return core::ok();
    }
    if (chat_template.mode == "jinja") {
        if (!plan.capabilities.jinja) {
            return core::fail(
                "Diese KoboldCpp-EXE unterstützt --jinja nicht. Bitte aktualisiere KoboldCpp oder "
                "wähle Automatisch.");
        }
        // This mode depends on a template inside the model, so the GGUF header is read before the
        // flag is accepted. A given adapter path is ignored here.
        TRY_ASSIGN(const GgufMetadata metadata, read_gguf_header(request.model_path));
        if (!metadata.chat_template_present) {
            return core::fail(
                "Diese GGUF-Datei enthält keine verwendbare tokenizer.chat_template-Vorlage. "
                "KoboldCpp wurde nicht gestartet.");
        }
        plan.template_flags = {"--jinja"};
        return core::ok();
    }
    // Leaves the adapter path and the flags empty, so the plan carries no template argument.
    if (chat_template.mode == "auto") {
        return core::ok();
    }
    return core::fail("Der Chat-Template-Modus ist ungültig; KoboldCpp wurde nicht gestartet.");
}

// A fixed choice comes back unchanged even when the executable lacks it; check_backend_offered
// refuses that afterwards. Adapters are detected for "auto" only.
core::Result<std::string> resolve_backend(const std::string& backend, const KoboldStartPlan& plan,
                                          const platform::SystemSources& sources) {
    if (backend == "cuda" || backend == "vulkan" || backend == "cpu") {
        return backend;
    }
    if (backend == "auto") {
        return choose_backend_profile(plan.executable, plan.capabilities,
                                      detect_gpus(sources).gpus);
    }
    return core::fail("Das ausgewählte Hardwareprofil ist ungültig.");
}

// Treats a fixed choice and one resolved from "auto" alike. Other names would pass, so it relies
// on resolve_backend having refused them.
core::Result<void> check_backend_offered(const KoboldStartPlan& plan) {
    if (plan.backend == "cpu" && !plan.capabilities.cpu) {
        return core::fail(
            "Diese KoboldCpp-Datei unterstützt den CPU-Modus nicht. Bitte aktualisiere KoboldCpp.");
    }
    if (plan.backend == "cuda" && !plan.capabilities.cuda) {
        return core::fail(
            "Diese KoboldCpp-Datei unterstützt CUDA nicht. Verwende eine aktuelle "
            "Standard-/oldpc-Version oder wähle Vulkan beziehungsweise CPU.");
    }
    if (plan.backend == "vulkan" && !plan.capabilities.vulkan) {
        return core::fail(
            "Diese KoboldCpp-Datei unterstützt Vulkan nicht. Verwende eine aktuelle "
            "Standard-/nocuda-Version oder wähle CPU.");
    }
    return core::ok();
}

// An option that is not set passes without a look at the capabilities. For threads and batch size
// the value is tested before the support, so 0 threads gives the range message even where threads
// are unsupported. Support for GPU layers is not tested here; kobold_arguments reports it later.
core::Result<void> check_numbers(const KoboldLaunchOptions& options,
                                 const KoboldCapabilities& capabilities) {
    // Checked for every backend, also for the CPU, where the count is not passed on.
    if (options.gpu_layers && (*options.gpu_layers < 0 || *options.gpu_layers > 999)) {
        return core::fail("Die Zahl der GPU-Layer muss zwischen 0 und 999 liegen.");
    }
    if (options.threads) {
        if (*options.threads < 1 || *options.threads > 512) {
            return core::fail("Die Threadzahl muss zwischen 1 und 512 liegen.");
        }
        if (!capabilities.threads) {
            return core::fail("Diese KoboldCpp-Version unterstützt keine manuelle Threadzahl.");
        }
    }
    if (options.batch_size) {
        // The batch size is held against a set of allowed values, not a range: 512 and 4096 pass,
        // 100 does not.
        if (!is_allowed_batch_size(*options.batch_size)) {
            return core::fail("Die ausgewählte Batchgröße wird von ZANTO nicht zugelassen.");
        }
        if (!capabilities.batch_size) {
            return core::fail("Diese KoboldCpp-Version unterstützt die gewählte Batchgröße nicht.");
        }
    }
    return core::ok();
}

// "normal" asks nothing of the executable, while the other two modes each need their own
// capability. An unknown name such as "avx" is an error, not a fallback to "normal".
core::Result<void> check_compatibility(const std::string& compatibility,
                                       const KoboldCapabilities& capabilities) {
    if (compatibility == "normal") {
        return core::ok();
    }
    if (compatibility == "noavx2") {
        if (!capabilities.no_avx2) {
            return core::fail("Diese KoboldCpp-Version unterstützt --noavx2 nicht.");
        }
        return core::ok();
    }
    if (compatibility == "failsafe") {
        if (!capabilities.failsafe) {
            return core::fail("Diese KoboldCpp-Version unterstützt den Failsafe-Modus nicht.");
        }
        return core::ok();
    }
    return core::fail("Der ausgewählte Kompatibilitätsmodus ist ungültig.");
}

}  // namespace

core::Result<KoboldStartPlan> plan_kobold_start(const KoboldStartRequest& request,
                                                const platform::SystemSources& sources) {
    // Comes first because it touches neither a file nor a program.
    if (request.context_size < kMinContextSize || request.context_size > kMaxContextSize) {
        return core::fail("Die Kontextgröße muss zwischen 2048 und 131072 Tokens liegen.");
    }
    KoboldStartPlan plan;
    TRY_ASSIGN(plan.executable, validate_kobold_exe_path(request.kobold_path));
    TRY_ASSIGN(plan.model, absolute_model(request.model_path));
    // This runs the executable, so its path has to be validated before.
    TRY_ASSIGN(KoboldExeFacts facts, inspect_kobold_exe(plan.executable));
    plan.version = std::move(facts.version);
    plan.capabilities = facts.capabilities;
    // The capabilities have to be stored by now; with the default values the steps below would
    // judge an executable nobody asked.
    TRY(plan_chat_template(request, plan));
    // Follows the executable and its capabilities, which "auto" needs, and precedes the check that
    // reads plan.backend.
    TRY_ASSIGN(plan.backend, resolve_backend(request.options.backend, plan, sources));
    TRY(check_backend_offered(plan));
    TRY(check_numbers(request.options, plan.capabilities));
    TRY(check_compatibility(request.options.compatibility, plan.capabilities));
    return plan;
}

}  // namespace zanto::kobold
