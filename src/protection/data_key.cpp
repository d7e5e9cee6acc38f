#include "protection/data_key.h"

#include <openssl/crypto.h>

namespace zanto::protection {

DataKeySlot::~DataKeySlot() {
    wipe();
}

void DataKeySlot::replace(const DataKey& key) {
    const std::scoped_lock lock(mutex_);
    wipe();
    key_ = key;
}

void DataKeySlot::clear() {
    const std::scoped_lock lock(mutex_);
    wipe();
}

void DataKeySlot::wipe() {
    if (key_) {
        OPENSSL_cleanse(key_->data(), key_->size());
        key_.reset();
    }
}

}  // namespace zanto::protection
