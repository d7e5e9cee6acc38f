#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zanto::protection {

// Overwrites `size` bytes at `data` with zeros in a way the compiler may not drop.
void wipe_memory(void* data, std::size_t size);

// Hands out ordinary heap memory and overwrites it with zeros before giving it back, so every
// buffer a container outgrows or releases is wiped too.
template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* data, std::size_t count) {
        wipe_memory(data, count * sizeof(T));
        std::allocator<T>().deallocate(data, count);
    }

    friend bool operator==(const WipingAllocator& /*a*/, const WipingAllocator& /*b*/) {
        return true;
    }
};

// Bytes that may be secret: passwords, recovery keys, opened plaintexts. A vector rather than a
// string, because a short string keeps its characters inside the object, out of the allocator's
// reach.
using SecretBytes = std::vector<unsigned char, WipingAllocator<unsigned char>>;

SecretBytes secret_bytes_of(std::string_view text);

// Moves `text` into wiped memory and overwrites the string it came in.
SecretBytes take_secret(std::string& text);

// Overwrites the whole buffer, its spare capacity included, now and leaves it empty.
void wipe(SecretBytes& bytes);

}  // namespace zanto::protection
