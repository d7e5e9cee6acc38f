#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/args.h"
#include "core/json.h"
#include "core/result.h"

namespace zanto::app {
struct AppState;
}

namespace zanto::core {

// A command body: decodes its arguments, does its work against the shared state and answers one
// JSON value or one error text. Most bodies only read their arguments (`const Args&`); one that
// works on a long text where it lies takes it out of them.
using Handler = std::function<Result<Json>(Args& args, app::AppState& state)>;

enum class Lane {
    // Runs one at a time, in arrival order, on the host's serial worker.
    sync,
    // Runs as a task on the pool, side by side with other tasks.
    task,
    // Runs on the pool for long, blocking work (key derivations over whole files), so such work
    // never holds the threads that state reads and writes need.
    blocking,
};

struct Command {
    Lane lane;
    Handler handler;
};

// The names the web UI may call. Each feature adds its own commands when the host starts; lookup
// is by the exact, case-sensitive name.
class CommandTable {
public:
    void add_sync(std::string name, Handler handler);
    void add_task(std::string name, Handler handler);
    void add_blocking(std::string name, Handler handler);

    const Command* find(std::string_view name) const;

private:
    void add(std::string name, Lane lane, Handler handler);

    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace zanto::core
