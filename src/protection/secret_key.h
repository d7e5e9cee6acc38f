#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace zanto::protection {

// A 32-byte AES-256 key: the data key, or a key derived from a password or a recovery key. Every
// copy overwrites its bytes when it goes away.
class SecretKey {
public:
    static constexpr std::size_t kSize = 32;

    SecretKey() = default;
    SecretKey(const SecretKey&) = default;
    SecretKey& operator=(const SecretKey&) = default;
    ~SecretKey();

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    std::span<const unsigned char, kSize> bytes() const { return bytes_; }

private:
    std::array<unsigned char, kSize> bytes_{};
};

}  // namespace zanto::protection
