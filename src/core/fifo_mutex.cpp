/*
 * Serves callers by ticket: lock draws the next number and sleeps until now_serving_ reaches it,
 * and unlock, called by the guard, moves now_serving_ on by one.
 */
#include "core/fifo_mutex.h"

namespace zanto::core {

FifoMutex::Guard FifoMutex::lock() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = next_ticket_++;
    turn_changed_.wait(lock, [&] { return now_serving_ == ticket; });
    return Guard(*this);
}

std::size_t FifoMutex::waiting() const {
    const std::scoped_lock lock(mutex_);
    // The difference includes the holder: with tickets 0, 1 and 2 drawn and 0 being served it is
    // 3, so two callers wait.
    const std::uint64_t queued = next_ticket_ - now_serving_;
    return static_cast<std::size_t>(queued == 0 ? 0 : queued - 1);
}

void FifoMutex::unlock() {
    {
        const std::scoped_lock lock(mutex_);
        ++now_serving_;
    }
    // Each waiter needs a different ticket, so all are woken; waking just one could pick a thread
    // whose turn has not come and leave the right one asleep.
    turn_changed_.notify_all();
}

}  // namespace zanto::core
