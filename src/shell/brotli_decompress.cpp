/*
 * Unpacks a Brotli stream in a single call into a string allocated at the expected size.
 */
#include "shell/brotli_decompress.h"

#include <brotli/decode.h>

namespace zanto::shell {

core::Result<std::string> brotli_decompress(std::string_view compressed, std::size_t size) {
    std::string decompressed(size, '\0');
    // Goes in as the room available and comes back as the bytes written.
    std::size_t decoded_size = size;
    const auto result = BrotliDecoderDecompress(
        compressed.size(), reinterpret_cast<const std::uint8_t*>(compressed.data()), &decoded_size,
        reinterpret_cast<std::uint8_t*>(decompressed.data()));
    // A longer stream fails for lack of room; a shorter one decodes successfully, so only the size
    // comparison catches it.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != size) {
        return core::fail("damaged embedded file");
    }
    return decompressed;
}

}  // namespace zanto::shell
