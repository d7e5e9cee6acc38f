#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/executor.h"

namespace zanto::core {

// A fixed set of threads that take jobs from one queue in posting order. Destruction finishes
// every job already posted, then joins.
class WorkerThreads : public Executor {
public:
    explicit WorkerThreads(std::size_t thread_count);
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() override;

    void post(Job job) override;

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

// One thread: jobs run one at a time, in the order they were posted. The synchronous commands run
// here, so they never overlap each other and never hold the host's GUI thread.
class SerialLane : public WorkerThreads {
public:
    SerialLane() : WorkerThreads(1) {}
};

// The threads on which task commands run side by side.
class TaskPool : public WorkerThreads {
public:
    // At least four threads even on small machines: a state write waiting for the operation lock
    // holds its thread, and reads must still find one free.
    TaskPool();
    explicit TaskPool(std::size_t thread_count) : WorkerThreads(thread_count) {}
};

// The threads for long, blocking work such as deriving a file's key and sealing a whole backup.
// Kept apart from the task pool, so a few such calls never leave a state read waiting.
class BlockingPool : public WorkerThreads {
public:
    BlockingPool() : WorkerThreads(4) {}
};

}  // namespace zanto::core
