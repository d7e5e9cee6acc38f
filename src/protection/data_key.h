#pragma once

#include <array>
#include <mutex>
#include <optional>

namespace zanto::protection {

using DataKey = std::array<unsigned char, 32>;

// The data key of the unlocked store, or none while the store is locked or not protected. The
// key's bytes are overwritten whenever it is replaced or cleared and when the slot goes away.
class DataKeySlot {
public:
    DataKeySlot() = default;
    DataKeySlot(const DataKeySlot&) = delete;
    DataKeySlot& operator=(const DataKeySlot&) = delete;
    ~DataKeySlot();

    void replace(const DataKey& key);
    void clear();

    // Runs `use` with the key, or with nullptr while there is none, under the slot's lock. Hold
    // it only around one sealing or opening step, never across a database statement.
    template <class Use>
    auto with_key(Use&& use) {
        const std::scoped_lock lock(mutex_);
        return use(key_ ? &*key_ : static_cast<const DataKey*>(nullptr));
    }

private:
    void wipe();

    std::mutex mutex_;
    std::optional<DataKey> key_;
};

}  // namespace zanto::protection
