// Any bytes as the head of a model file: the reader answers metadata or an error text, and stays
// inside its limits whatever the counts and lengths in the file claim.
#include <cstddef>
#include <cstdint>

#include "kobold/gguf_metadata.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = zanto::fuzz::scratch_file(".gguf");
    zanto::fuzz::write_scratch(path, data, size);
    const auto metadata = zanto::kobold::read_gguf_header(path.string());
    if (metadata) {
        // The answer goes to the page as JSON; building it must hold for any decoded text.
        (void)zanto::kobold::to_json(*metadata).dump();
    }
    return 0;
}
