#pragma once

#include <functional>
#include <string>

#include "core/command_table.h"
#include "core/executor.h"
#include "core/json.h"
#include "core/parsed_json.h"
#include "core/result.h"

namespace zanto::core {

// Receives the one answer of a call, on whichever thread produced it.
using Reply = std::function<void(Result<Json> answer)>;

// Routes each call to its command and answers it exactly once: with the body's value or error
// text, with an argument error, or with "Command {name} not found".
class Dispatcher {
public:
    Dispatcher(const CommandTable& table, app::AppState& state, Executor& sync_lane,
               Executor& task_pool, Executor& blocking_pool)
        : table_(table),
          state_(state),
          sync_lane_(sync_lane),
          task_pool_(task_pool),
          blocking_pool_(blocking_pool) {}

    // Returns as soon as the call is queued; an unknown name is answered before it returns.
    void dispatch(std::string name, ParsedJson args, Reply reply) const;

private:
    Executor& executor_for(Lane lane) const;

    const CommandTable& table_;
    app::AppState& state_;
    Executor& sync_lane_;
    Executor& task_pool_;
    Executor& blocking_pool_;
};

}  // namespace zanto::core
