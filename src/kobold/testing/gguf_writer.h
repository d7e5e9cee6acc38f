#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zanto::kobold::testing {

// Writes GGUF model headers for tests and benchmarks, field by field, so a fixture can be as
// broken as the case needs. Runs of zeros become holes of a sparse file: a header that announces
// gigabytes costs no disk.
class GgufWriter {
public:
    explicit GgufWriter(std::filesystem::path path)
        : path_(std::move(path)), out_(path_, std::ios::binary | std::ios::trunc) {}

    GgufWriter& bytes(std::string_view data) {
        out_.write(data.data(), static_cast<std::streamsize>(data.size()));
        end_ += data.size();
        return *this;
    }
    GgufWriter& u32(std::uint32_t value) { return little_endian(value, 4); }
    GgufWriter& u64(std::uint64_t value) { return little_endian(value, 8); }
    // A GGUF string: its 64-bit length, then its bytes.
    GgufWriter& string(std::string_view text) { return u64(text.size()).bytes(text); }
    GgufWriter& zeros(std::uint64_t count) {
        out_.seekp(static_cast<std::streamoff>(count), std::ios::cur);
        end_ += count;
        return *this;
    }

    // "GGUF", the version, the tensor count and the number of metadata entries.
    GgufWriter& header(std::uint32_t version, std::uint64_t entry_count) {
        return bytes("GGUF").u32(version).u64(0).u64(entry_count);
    }
    GgufWriter& string_entry(std::string_view key, std::string_view value) {
        return string(key).u32(kString).string(value);
    }
    // A key and a value type; the caller writes the value.
    GgufWriter& entry(std::string_view key, std::uint32_t type) { return string(key).u32(type); }

    // Makes the file as long as what was written, trailing zeros included.
    void finish() {
        out_.close();
        std::filesystem::resize_file(path_, end_);
    }

    static constexpr std::uint32_t kString = 8;
    static constexpr std::uint32_t kArray = 9;

private:
    GgufWriter& little_endian(std::uint64_t value, int width) {
        for (int index = 0; index < width; ++index) {
            out_.put(static_cast<char>((value >> (8 * index)) & 0xFF));
        }
        end_ += static_cast<std::uint64_t>(width);
        return *this;
    }

    std::filesystem::path path_;
    std::ofstream out_;
    // Counted rather than asked of the stream, which would cost a flush per field.
    std::uint64_t end_ = 0;
};

}  // namespace zanto::kobold::testing
