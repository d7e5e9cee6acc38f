#pragma once

#include <functional>

namespace zanto::core {

using Job = std::function<void()>;

// Where the dispatcher runs command bodies. Hosts choose the threads: the desktop host keeps its
// GUI thread free, tests may run jobs wherever they like.
class Executor {
public:
    Executor() = default;
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;
    virtual ~Executor() = default;

    virtual void post(Job job) = 0;
};

}  // namespace zanto::core
