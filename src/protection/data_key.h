#pragma once

#include <mutex>
#include <optional>
#include <type_traits>

#include "protection/secret_key.h"

namespace zanto::protection {

// The data key of the unlocked store, or none while the store is locked or not protected. The
// key's bytes are overwritten whenever it is replaced or cleared and when the slot goes away.
//
// A failure while the slot is held (sealing or opening a value under its lock can run out of
// memory) leaves it poisoned for the rest of the run: no key goes in or out any more, and every
// command answers its own text for that. The store is then locked until the next start, which is
// safe whatever the failure left half done.
class DataKeySlot {
public:
    DataKeySlot() = default;
    DataKeySlot(const DataKeySlot&) = delete;
    DataKeySlot& operator=(const DataKeySlot&) = delete;
    ~DataKeySlot() = default;

    // False when the slot is poisoned; the key is then not taken.
    [[nodiscard]] bool replace(const SecretKey& key);
    [[nodiscard]] bool clear();

    // Runs `use` with the key, or with nullptr while there is none, under the slot's lock, and
    // answers its result; none when the slot is poisoned. Hold it only around one sealing or
    // opening step, never across a database statement or a wait.
    template <class Use>
    auto with_key(Use&& use) -> std::optional<std::invoke_result_t<Use&, const SecretKey*>> {
        const std::scoped_lock lock(mutex_);
        if (poisoned_) {
            return std::nullopt;
        }
        try {
            return use(key_ ? &*key_ : static_cast<const SecretKey*>(nullptr));
        } catch (...) {
            poisoned_ = true;
            throw;
        }
    }

private:
    std::mutex mutex_;
    std::optional<SecretKey> key_;
    bool poisoned_ = false;
};

}  // namespace zanto::protection
