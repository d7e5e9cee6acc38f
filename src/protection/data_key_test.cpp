#include "protection/data_key.h"

#include <gtest/gtest.h>

namespace zanto::protection {
namespace {

std::optional<DataKey> current(DataKeySlot& slot) {
    return slot.with_key(
        [](const DataKey* key) { return key ? std::optional(*key) : std::nullopt; });
}

TEST(DataKeySlot, StartsLockedAndHoldsOnlyTheLatestKey) {
    DataKeySlot slot;
    EXPECT_EQ(current(slot), std::nullopt);

    DataKey first{};
    first.fill(0x11);
    DataKey second{};
    second.fill(0x22);
    slot.replace(first);
    slot.replace(second);
    EXPECT_EQ(current(slot), second);

    slot.clear();
    EXPECT_EQ(current(slot), std::nullopt);
}

}  // namespace
}  // namespace zanto::protection
