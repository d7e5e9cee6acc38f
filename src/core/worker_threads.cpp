/*
 * Runs posted jobs on threads that share one queue. post adds a job under the mutex and wakes a
 * thread, which takes the front job in work. The destructor sets stopping_, wakes all threads and
 * joins them.
 */
#include "core/worker_threads.h"

#include <algorithm>

namespace zanto::core {

WorkerThreads::WorkerThreads(std::size_t thread_count) {
    threads_.reserve(thread_count);
    for (std::size_t index = 0; index < thread_count; ++index) {
        threads_.emplace_back([this] { work(); });
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

void WorkerThreads::post(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThreads::work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tests the queue, not stopping_, so jobs still queued at shutdown are run first.
            if (queue_.empty()) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so other threads can post and take jobs meanwhile.
        job();
    }
}

TaskPool::TaskPool()
    : WorkerThreads(std::max<std::size_t>(4, std::thread::hardware_concurrency())) {}

}  // namespace zanto::core
