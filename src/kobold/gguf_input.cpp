/*
 * Reads a file forward through a window of 64 KiB. The position of the next byte and the place of
 * the window in the file are kept apart, so a skip changes a number and leaves the window alone.
 * Reads use pread with explicit offsets, so the descriptor's own offset plays no part, and the
 * position moves on only after the bytes have arrived.
 */
#include "kobold/gguf_input.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zanto::kobold {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());

core::Unexpected os_failure(int error_number) {
    return core::fail(std::generic_category().message(error_number));
}

template <class Number>
Number little_endian(const char* bytes) {
    Number value = 0;
    // Takes the highest byte first, so the result does not depend on the host's byte order: 02 01
    // 00 00 gives 1 * 256 + 2 = 258.
    for (std::size_t index = sizeof(Number); index-- > 0;) {
        value = static_cast<Number>(value << 8) | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

}  // namespace

core::Result<GgufInput> GgufInput::open(const std::filesystem::path& path) {
    platform::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.is_open()) {
        return os_failure(errno);
    }
    return GgufInput(std::move(file));
}

core::Result<std::size_t> GgufInput::read_at(std::uint64_t position, char* into, std::size_t count,
                                             std::size_t at_least) const {
    std::size_t got = 0;
    // Asks for count bytes but is content with at_least, so filling the window near the end of the
    // file succeeds when fewer than 64 KiB remain.
    while (got < at_least) {
        const ssize_t read =
            ::pread(file_.get(), into + got, count - got, static_cast<off_t>(position + got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return os_failure(errno);
        }
        if (read == 0) {
            return core::fail("unexpected end of file");
        }
        got += static_cast<std::size_t>(read);
    }
    return got;
}

core::Result<void> GgufInput::buffer(std::size_t count) {
    if (position_ >= buffer_offset_ && position_ + count <= buffer_offset_ + buffer_.size()) {
        return core::ok();
    }
    // An earlier short read may have shrunk the vector, so it is brought back to full size before
    // pread writes into it.
    buffer_.resize(kBufferSize);
    buffer_offset_ = position_;
    const auto filled = read_at(position_, buffer_.data(), kBufferSize, count);
    // After a failure the window is left empty, so a later call cannot take unfilled bytes for
    // file content.
    buffer_.resize(filled ? *filled : 0);
    if (!filled) {
        return core::fail(filled.error());
    }
    return core::ok();
}

core::Result<std::uint32_t> GgufInput::read_u32() {
    TRY(buffer(sizeof(std::uint32_t)));
    const auto value = little_endian<std::uint32_t>(&buffer_[position_ - buffer_offset_]);
    position_ += sizeof(std::uint32_t);
    return value;
}

core::Result<std::uint64_t> GgufInput::read_u64() {
    TRY(buffer(sizeof(std::uint64_t)));
    const auto value = little_endian<std::uint64_t>(&buffer_[position_ - buffer_offset_]);
    position_ += sizeof(std::uint64_t);
    return value;
}

core::Result<std::string> GgufInput::read_bytes(std::uint64_t count) {
    // The memory is claimed before reading, so callers must limit count first.
    std::string bytes(count, '\0');
    if (count <= kBufferSize) {
        TRY(buffer(count));
        std::memcpy(bytes.data(), &buffer_[position_ - buffer_offset_], count);
    } else {
        TRY(read_at(position_, bytes.data(), count, count));
    }
    position_ += count;
    return bytes;
}

core::Result<void> GgufInput::skip(std::uint64_t count) {
    // Compared by subtraction because position_ + count could wrap around.
    if (count > kLargestOffset - position_) {
        return os_failure(EINVAL);
    }
    position_ += count;
    return core::ok();
}

}  // namespace zanto::kobold
