/*
 * Checks with real threads that waiters get the lock in the order they arrived, and that a guard
 * which was moved releases it exactly once.
 */
#include "core/fifo_mutex.h"

#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

// Polls the lock's own count of waiters, so the test need not guess how long a thread takes to
// queue.
void wait_until_waiting(const FifoMutex& lock, std::size_t count) {
    while (lock.waiting() < count) {
        std::this_thread::yield();
    }
}

TEST(FifoMutex, ServesWaitersInTheOrderTheyArrived) {
    constexpr int kWaiters = 8;
    FifoMutex lock;
    std::mutex order_mutex;
    std::vector<int> order;
    std::vector<std::jthread> waiters;
    {
        const auto held = lock.lock();
        for (int index = 0; index < kWaiters; ++index) {
            waiters.emplace_back([&, index] {
                const auto guard = lock.lock();
                const std::scoped_lock record(order_mutex);
                order.push_back(index);
            });
            // The next waiter starts only once this one queues, so arrival order is known.
            wait_until_waiting(lock, static_cast<std::size_t>(index) + 1);
        }
    }
    // Destroying a jthread joins it, so every waiter has finished and order can be read without
    // its mutex.
    waiters.clear();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lock.waiting(), 0U);
}

TEST(FifoMutex, IsFreeAgainAfterTheGuardMovesAndEnds) {
    FifoMutex lock;
    {
        auto first = lock.lock();
        // The guard moved from must release nothing. If both released, now_serving_ would be 2
        // while the next ticket is 1, and the thread below would wait forever.
        const auto moved = std::move(first);
    }
    std::jthread other([&] { const auto guard = lock.lock(); });
    other.join();
    EXPECT_EQ(lock.waiting(), 0U);
}

}  // namespace
}  // namespace zanto::core
