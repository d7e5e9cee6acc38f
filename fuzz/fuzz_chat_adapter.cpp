// Any bytes as a chat-adapter file picked by the user: the check answers the path or an error
// text, never more.
#include <cstddef>
#include <cstdint>

#include "kobold/chat_adapter.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = zanto::fuzz::scratch_file(".json");
    zanto::fuzz::write_scratch(path, data, size);
    (void)zanto::kobold::validate_chat_adapter(path);
    return 0;
}
