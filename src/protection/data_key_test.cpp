/*
 * Drives a DataKeySlot through replacing, clearing and a throwing callback, and looks inside only
 * through with_key(), whose outcomes held() turns into a byte, -1 or none.
 */
#include "protection/data_key.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

// The first byte of the held key, or -1 while there is none; none when the slot is poisoned.
std::optional<int> held(DataKeySlot& slot) {
    return slot.with_key([](const SecretKey* key) { return key ? int{key->data()[0]} : -1; });
}

SecretKey key_of(unsigned char fill) {
    SecretKey key;
    std::fill(key.data(), key.data() + SecretKey::kSize, fill);
    return key;
}

TEST(DataKeySlot, StartsEmptyAndHoldsOnlyTheLatestKey) {
    DataKeySlot slot;
    EXPECT_EQ(held(slot), -1);
    ASSERT_TRUE(slot.replace(key_of(0x11)));
    ASSERT_TRUE(slot.replace(key_of(0x22)));
    EXPECT_EQ(held(slot), 0x22);
    ASSERT_TRUE(slot.clear());
    EXPECT_EQ(held(slot), -1);
}

TEST(DataKeySlot, StaysPoisonedAfterAFailureUnderItsLock) {
    DataKeySlot slot;
    ASSERT_TRUE(slot.replace(key_of(0x11)));
    // The exception has to reach the caller and also poison the slot: the key 0x11 is no longer
    // handed out afterwards, although nothing cleared it, and even clear() is refused.
    EXPECT_THROW(slot.with_key([](const SecretKey*) -> int { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_EQ(held(slot), std::nullopt);
    EXPECT_FALSE(slot.replace(key_of(0x22)));
    EXPECT_FALSE(slot.clear());
    EXPECT_EQ(held(slot), std::nullopt);
}

}  // namespace
}  // namespace zanto::protection
