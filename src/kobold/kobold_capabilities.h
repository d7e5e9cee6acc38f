#pragma once

#include <string_view>

#include "core/json.h"

namespace zanto::kobold {

// What a KoboldCpp build offers, as its --help text lists it. The start command passes an option
// only when the build offers it.
struct KoboldCapabilities {
    bool cuda = false;
    // The build knows --usecublas but not --usecuda.
    bool cuda_legacy_only = false;
    bool vulkan = false;
    bool cpu = false;
    bool gpu_layers = false;
    bool threads = false;
    bool batch_size = false;
    bool no_avx2 = false;
    bool failsafe = false;
    bool skip_launcher = false;
    bool jinja = false;
    bool chat_completions_adapter = false;

    bool operator==(const KoboldCapabilities&) const = default;
};

core::Json to_json(const KoboldCapabilities& capabilities);

// Whether a help text names the start options of KoboldCpp at all (--contextsize or --ctx-size).
bool lists_kobold_options(std::string_view lower_case_help);

// The capabilities a lower-cased help text shows. Most are plain substring tests; --jinja and
// --chatcompletionsadapter must stand as words of their own, since longer options begin with them.
KoboldCapabilities capabilities_from_help(std::string_view lower_case_help);

// Whether `option` stands in `text` as a word: a piece between Unicode white space whose trailing
// characters other than "-" and ASCII letters and digits are dropped ("--jinja," counts,
// "--jinja_tools", "--jinja=x" and "[--jinja]" do not).
bool has_option_word(std::string_view text, std::string_view option);

}  // namespace zanto::kobold
