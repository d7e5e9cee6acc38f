#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace zanto::core {

// A lock whose waiters get it strictly in the order they asked for it. State writes and
// protection changes queue on it, and a write asked for later must never overtake an earlier one.
class FifoMutex {
public:
    class Guard;

    FifoMutex() = default;
    FifoMutex(const FifoMutex&) = delete;
    FifoMutex& operator=(const FifoMutex&) = delete;
    ~FifoMutex() = default;

    [[nodiscard]] Guard lock();

    // How many callers wait for the lock right now (not counting its holder).
    std::size_t waiting() const;

private:
    void unlock();

    mutable std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::uint64_t next_ticket_ = 0;
    std::uint64_t now_serving_ = 0;
};

// Holds a FifoMutex until it goes out of scope.
class FifoMutex::Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Guard(Guard&& other) noexcept : owner_(other.owner_) { other.owner_ = nullptr; }
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
        if (owner_ != nullptr) {
            owner_->unlock();
        }
    }

private:
    friend class FifoMutex;
    explicit Guard(FifoMutex& owner) : owner_(&owner) {}

    FifoMutex* owner_;
};

}  // namespace zanto::core
