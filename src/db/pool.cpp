/*
 * Lends database connections and takes them back, keeping open_count_ as the number of places in
 * use: connections lent, idle or still being opened. acquire() takes an idle connection, claims a
 * place and opens one, or queues a Waiter that give_back() or free_place() serves from the front.
 * A place is claimed under mutex_ before the opening starts, and the opening itself runs without
 * the lock. The destructor of PooledConnection closes the circle by calling give_back().
 */
#include "db/pool.h"

#include <algorithm>

namespace zanto::db {

core::Result<std::shared_ptr<Pool>> Pool::open(std::filesystem::path path, PoolOptions options) {
    std::shared_ptr<Pool> pool(new Pool(std::move(path), options));
    {
        const std::scoped_lock lock(pool->mutex_);
        ++pool->open_count_;
    }
    // The returned PooledConnection is dropped at once, so its destructor gives the new connection
    // back to the pool.
    TRY(pool->open_connection());
    return pool;
}

core::Result<PooledConnection> Pool::acquire() {
    std::unique_lock lock(mutex_);
    // While others wait, a newcomer joins the queue even if a place looks free, so it cannot
    // overtake them.
    if (waiters_.empty()) {
        if (Slot slot; take_idle(slot)) {
            return PooledConnection(shared_from_this(), std::move(slot));
        }
        if (open_count_ < options_.max_connections) {
            ++open_count_;
            // open_connection() locks mutex_ itself when it fails, so the lock must be released
            // first.
            lock.unlock();
            return open_connection();
        }
    }
    Waiter waiter;
    waiters_.push_back(&waiter);
    const bool served = handed_out_.wait_for(lock, options_.acquire_timeout, [&] {
        return waiter.handed.connection != nullptr || waiter.may_open;
    });
    if (!served) {
        // Serving a waiter removes it from the queue, so one that timed out is still there. Its
        // pointer must go before this stack object does.
        waiters_.erase(std::find(waiters_.begin(), waiters_.end(), &waiter));
        return core::fail("pool timed out while waiting for an open connection");
    }
    if (waiter.handed.connection != nullptr) {
        return PooledConnection(shared_from_this(), std::move(waiter.handed));
    }
    lock.unlock();
    return open_connection();
}

bool Pool::expired(const Slot& slot, Clock::time_point now) const {
    return now - slot.opened >= options_.max_lifetime ||
           now - slot.idle_since >= options_.idle_timeout;
}

bool Pool::take_idle(Slot& slot) {
    const auto now = Clock::now();
    while (!idle_.empty()) {
        Slot candidate = std::move(idle_.front());
        idle_.pop_front();
        if (!expired(candidate, now)) {
            slot = std::move(candidate);
            return true;
        }
        // No free_place() is needed here: acquire() calls this only while nobody waits.
        --open_count_;
    }
    return false;
}

// Opens a connection for a place in open_count_ that the caller has already taken.
core::Result<PooledConnection> Pool::open_connection() {
    auto connection = Connection::open(path_, options_.connection);
    if (!connection) {
        const std::scoped_lock lock(mutex_);
        --open_count_;
        free_place();
        return core::fail(std::move(connection).error());
    }
    const auto now = Clock::now();
    return PooledConnection(shared_from_this(), Slot{std::move(connection).value(), now, now});
}

void Pool::give_back(Slot slot) {
    const std::scoped_lock lock(mutex_);
    slot.idle_since = Clock::now();
    // A connection past its lifetime, or one left inside a transaction by a failed rollback, is
    // closed rather than lent again.
    if (expired(slot, slot.idle_since) || slot.connection->in_transaction()) {
        slot.connection.reset();
        --open_count_;
        free_place();
        return;
    }
    if (!waiters_.empty()) {
        waiters_.front()->handed = std::move(slot);
        waiters_.pop_front();
        // All waiters share one condition variable; waking just one could wake the wrong one.
        handed_out_.notify_all();
        return;
    }
    idle_.push_back(std::move(slot));
}

// A place below the connection limit came free: the longest waiter may open a connection in it.
void Pool::free_place() {
    if (waiters_.empty() || open_count_ >= options_.max_connections) {
        return;
    }
    // The place is claimed for the waiter before it wakes: with a limit of 10, a count of 9
    // returns to 10 and no newcomer can take it.
    ++open_count_;
    waiters_.front()->may_open = true;
    waiters_.pop_front();
    handed_out_.notify_all();
}

PooledConnection::~PooledConnection() {
    if (pool_ != nullptr && slot_.connection != nullptr) {
        pool_->give_back(std::move(slot_));
    }
}

}  // namespace zanto::db
