#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/result.h"
#include "db/connection.h"

namespace zanto::db {

struct PoolOptions {
    std::size_t max_connections = 10;
    std::chrono::milliseconds acquire_timeout{std::chrono::seconds(30)};
    std::chrono::milliseconds idle_timeout{std::chrono::minutes(10)};
    std::chrono::milliseconds max_lifetime{std::chrono::minutes(30)};
    ConnectionOptions connection;
};

class PooledConnection;

// The connections to one database file. They open on demand up to a limit; a caller that finds
// none free waits, in arrival order, until one comes back or the wait times out.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    // Opens one connection at once and keeps it, so a file that cannot be opened or created fails
    // here rather than at the first command.
    static core::Result<std::shared_ptr<Pool>> open(std::filesystem::path path,
                                                    PoolOptions options);

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() = default;

    core::Result<PooledConnection> acquire();

private:
    friend class PooledConnection;
    using Clock = std::chrono::steady_clock;

    struct Slot {
        std::unique_ptr<Connection> connection;
        Clock::time_point opened;
        Clock::time_point idle_since;
    };
    struct Waiter {
        Slot handed;
        bool may_open = false;
    };

    Pool(std::filesystem::path path, PoolOptions options)
        : path_(std::move(path)), options_(options) {}

    bool expired(const Slot& slot, Clock::time_point now) const;
    bool take_idle(Slot& slot);
    core::Result<PooledConnection> open_connection();
    void give_back(Slot slot);
    void free_place();

    const std::filesystem::path path_;
    const PoolOptions options_;
    std::mutex mutex_;
    std::condition_variable handed_out_;
    std::deque<Slot> idle_;
    std::deque<Waiter*> waiters_;
    std::size_t open_count_ = 0;
};

// A connection lent by the pool; it goes back when this goes out of scope.
class PooledConnection {
public:
    PooledConnection(PooledConnection&&) noexcept = default;
    PooledConnection& operator=(PooledConnection&&) = delete;
    PooledConnection(const PooledConnection&) = delete;
    PooledConnection& operator=(const PooledConnection&) = delete;
    ~PooledConnection();

    Connection& operator*() const { return *slot_.connection; }
    Connection* operator->() const { return slot_.connection.get(); }

private:
    friend class Pool;
    PooledConnection(std::shared_ptr<Pool> pool, Pool::Slot slot)
        : pool_(std::move(pool)), slot_(std::move(slot)) {}

    std::shared_ptr<Pool> pool_;
    Pool::Slot slot_;
};

}  // namespace zanto::db
