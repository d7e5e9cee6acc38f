#include "protection/data_key.h"

namespace zanto::protection {

bool DataKeySlot::replace(const SecretKey& key) {
    const std::scoped_lock lock(mutex_);
    if (poisoned_) {
        return false;
    }
    // Emplacing destroys the old key first, and a SecretKey wipes itself when destroyed.
    key_.emplace(key);
    return true;
}

bool DataKeySlot::clear() {
    const std::scoped_lock lock(mutex_);
    if (poisoned_) {
        return false;
    }
    key_.reset();
    return true;
}

}  // namespace zanto::protection
