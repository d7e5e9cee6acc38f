#include "core/dispatcher.h"

#include <exception>

namespace zanto::core {
namespace {

Result<Json> run_command(const Command& command, const std::string& name, ParsedJson& args,
                         app::AppState& state) {
    // An exception here is a bug in a command body; it must cost that one call, not the host.
    try {
        Args arguments(name, args);
        return command.handler(arguments, state);
    } catch (const std::exception& bug) {
        return fail("command " + name + " failed unexpectedly: " + bug.what());
    }
}

}  // namespace

Executor& Dispatcher::executor_for(Lane lane) const {
    switch (lane) {
        case Lane::sync:
            return sync_lane_;
        case Lane::task:
            return task_pool_;
        case Lane::blocking:
            return blocking_pool_;
    }
    return task_pool_;
}

void Dispatcher::dispatch(std::string name, ParsedJson args, Reply reply) const {
    const Command* command = table_.find(name);
    if (command == nullptr) {
        reply(fail("Command " + name + " not found"));
        return;
    }
    executor_for(command->lane)
        .post([command, &state = state_, name = std::move(name), args = std::move(args),
               reply = std::move(reply)]() mutable {
            Result<Json> answer = run_command(*command, name, args, state);
            // The arguments go before the answer is sent on: a backup's text would otherwise be
            // held beside the text it opened into while the host encodes that.
            args = ParsedJson(Json());
            reply(std::move(answer));
        });
}

}  // namespace zanto::core
