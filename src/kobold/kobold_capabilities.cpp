/*
 * Derives from a program's help text which start options it offers, and writes the outcome as
 * JSON. The text is expected in lower case, since the searches are case-sensitive and use
 * lower-case names. Most options are found as plain substrings; two must stand as words of their
 * own.
 */
#include "kobold/kobold_capabilities.h"

#include "core/unicode_text.h"

namespace zanto::kobold {
namespace {

bool contains(std::string_view text, std::string_view option) {
    return text.find(option) != std::string_view::npos;
}

// ASCII letters, digits and the hyphen only, independent of the locale.
bool is_option_character(char character) {
    return character == '-' || (character >= '0' && character <= '9') ||
           (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

core::Json to_json(const KoboldCapabilities& capabilities) {
    return core::Json{{"cuda", capabilities.cuda},
                      {"cuda_legacy_only", capabilities.cuda_legacy_only},
                      {"vulkan", capabilities.vulkan},
                      {"cpu", capabilities.cpu},
                      {"gpu_layers", capabilities.gpu_layers},
                      {"threads", capabilities.threads},
                      {"batch_size", capabilities.batch_size},
                      {"no_avx2", capabilities.no_avx2},
                      {"failsafe", capabilities.failsafe},
                      {"skip_launcher", capabilities.skip_launcher},
                      {"jinja", capabilities.jinja},
                      {"chat_completions_adapter", capabilities.chat_completions_adapter}};
}

// Either spelling of the context size option is enough to accept the help text.
bool lists_kobold_options(std::string_view lower_case_help) {
    return contains(lower_case_help, "--contextsize") || contains(lower_case_help, "--ctx-size");
}

KoboldCapabilities capabilities_from_help(std::string_view help) {
    // Neither name contains the other, so the two searches cannot confuse them. Help with only
    // --usecublas sets both cuda and cuda_legacy_only; once --usecuda is listed, cuda_legacy_only
    // is false.
    const bool cuda = contains(help, "--usecuda");
    const bool cublas = contains(help, "--usecublas");
    return KoboldCapabilities{
        .cuda = cuda || cublas,
        .cuda_legacy_only = !cuda && cublas,
        .vulkan = contains(help, "--usevulkan"),
        .cpu = contains(help, "--usecpu"),
        .gpu_layers = contains(help, "--gpulayers") || contains(help, "--gpu-layers"),
        .threads = contains(help, "--threads"),
        .batch_size = contains(help, "--blasbatchsize") || contains(help, "--batchsize"),
        .no_avx2 = contains(help, "--noavx2"),
        .failsafe = contains(help, "--failsafe"),
        .skip_launcher = contains(help, "--skiplauncher"),
        .jinja = has_option_word(help, "--jinja"),
        .chat_completions_adapter = has_option_word(help, "--chatcompletionsadapter"),
    };
}

// Compares whole words, so a longer option such as "--jinjatools" does not count as "--jinja", as
// it would with contains.
bool has_option_word(std::string_view text, std::string_view option) {
    for (std::string_view word : core::split_at_unicode_whitespace(text)) {
        // Strips trailing punctuation, so "--jinja," matches "--jinja". The test for empty must
        // come first: a word such as "..." shrinks to nothing, and back() needs at least one
        // character.
        while (!word.empty() && !is_option_character(word.back())) {
            word.remove_suffix(1);
        }
        if (word == option) {
            return true;
        }
    }
    return false;
}

}  // namespace zanto::kobold
