/*
 * Zeroes a key's bytes on destruction, through `wipe_memory` so the compiler keeps it.
 */
#include "protection/secret_key.h"

#include "protection/secret_bytes.h"

namespace zanto::protection {

SecretKey::~SecretKey() {
    wipe_memory(bytes_.data(), bytes_.size());
}

}  // namespace zanto::protection
