// Any text as the argument object of a command call, read the way the command bodies read it:
// the repeats, the plain texts, the batch of state writes and the start options of KoboldCpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/args.h"
#include "core/parsed_json.h"
#include "kobold/launch_options.h"
#include "state/state_write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = zanto::core::parse_json(text);
    if (!parsed) {
        return 0;
    }
    const zanto::core::Args args("fuzz", *parsed);
    for (const std::string_view key : {"key", "value", "modelPath", "url"}) {
        (void)parsed->repeat_within(key);
        (void)args.string(key);
    }
    (void)args.decode("entries", zanto::state::decode_state_writes);
    (void)args.decode("contextSize", zanto::kobold::decode_u32);
    (void)args.decode("launchOptions", zanto::kobold::decode_launch_options);
    return 0;
}
