#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/unique_fd.h"

namespace zanto::kobold {

// The beginning of a GGUF file as a stream of little-endian numbers and byte runs. Small reads are
// served from a buffer; skips only move the position, so the tensor data of a model of many
// gigabytes is never touched. Every failure is the system's own text, or "unexpected end of file".
class GgufInput {
public:
    // Fails with the system's error text.
    static core::Result<GgufInput> open(const std::filesystem::path& path);

    core::Result<std::uint32_t> read_u32();
    core::Result<std::uint64_t> read_u64();
    core::Result<std::string> read_bytes(std::uint64_t count);
    // Moves `count` bytes on without reading them; past the end of the file is allowed, and then
    // the next read fails. Fails when the position would leave the range a file offset can hold.
    core::Result<void> skip(std::uint64_t count);

private:
    explicit GgufInput(platform::UniqueFd file) : file_(std::move(file)) {}

    // Makes the next `count` bytes (a small number) available in the buffer.
    core::Result<void> buffer(std::size_t count);
    // Reads up to `count` bytes from `position` until at least `at_least` have come.
    core::Result<std::size_t> read_at(std::uint64_t position, char* into, std::size_t count,
                                      std::size_t at_least) const;

    platform::UniqueFd file_;
    std::vector<char> buffer_;
    // The file offset of buffer_[0], and of the next byte to read.
    std::uint64_t buffer_offset_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace zanto::kobold
