#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace zanto::kobold {

// A value behind a mutex that remembers when a holder failed: if an exception leaves a holder's
// scope, the value may be half changed, and every later lock reports that instead of handing it
// out. Commands then answer their "could not read the state" text rather than act on it.
template <class T>
class Guarded {
public:
    class Access {
    public:
        Access(Access&& other) noexcept
            : owner_(std::exchange(other.owner_, nullptr)),
              lock_(std::move(other.lock_)),
              exceptions_at_lock_(other.exceptions_at_lock_) {}
        Access& operator=(Access&&) = delete;
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        ~Access() {
            if (owner_ != nullptr && std::uncaught_exceptions() > exceptions_at_lock_) {
                owner_->poisoned_ = true;
            }
        }

        T& operator*() const { return owner_->value_; }
        T* operator->() const { return &owner_->value_; }

    private:
        friend class Guarded;
        Access(Guarded& owner, std::unique_lock<std::mutex> lock)
            : owner_(&owner), lock_(std::move(lock)) {}

        Guarded* owner_;
        std::unique_lock<std::mutex> lock_;
        int exceptions_at_lock_ = std::uncaught_exceptions();
    };

    // None when an earlier holder failed while holding it.
    std::optional<Access> lock() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (poisoned_) {
            return std::nullopt;
        }
        return Access(*this, std::move(lock));
    }

private:
    std::mutex mutex_;
    T value_{};
    bool poisoned_ = false;
};

}  // namespace zanto::kobold
