/*
 * Turns a block of bytes into one complete Brotli stream in a single call, using a buffer sized up
 * front.
 */
#include "brotli_compress.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <brotli/encode.h>

namespace zanto::embed {

std::string brotli_compress(std::string_view data) {
    // The bound is 0 for an empty file, which still needs a few bytes of stream.
    constexpr std::size_t kSmallestBuffer = 16;
    std::string compressed(std::max(BrotliEncoderMaxCompressedSize(data.size()), kSmallestBuffer),
                           '\0');
    // Goes in as the buffer's capacity and comes back as the number of bytes written, so the final
    // resize must use it to drop the unused zero bytes.
    std::size_t compressed_size = compressed.size();
    if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                              data.size(), reinterpret_cast<const std::uint8_t*>(data.data()),
                              &compressed_size,
                              reinterpret_cast<std::uint8_t*>(compressed.data())) == BROTLI_FALSE) {
        throw std::runtime_error("Brotli could not compress a file");
    }
    compressed.resize(compressed_size);
    return compressed;
}

}  // namespace zanto::embed
