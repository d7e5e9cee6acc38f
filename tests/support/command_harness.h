#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/all_commands.h"
#include "app/app_setup.h"
#include "core/dispatcher.h"
#include "core/worker_threads.h"
#include "db/connection.h"
#include "fake_url_opener.h"
#include "platform/system_sources.h"
#include "temp_dir.h"

namespace zanto::testing {

// The real command table, dispatcher and state over a fresh data folder: tests send JSON as the
// web UI does and read the one answer.
class CommandHarness {
public:
    // The desktop and lore commands open addresses with `url_opener()`, a recording fake, and
    // find no keyboard, as on Linux. The hardware commands read `machine`: this one unless a test
    // hands them a fixture. The lore client reaches the service `lore_client` names.
    explicit CommandHarness(const platform::SystemSources& machine = platform::this_machine(),
                            lore::LoreClientSettings lore_client = {})
        : state_(set_up(folder_)) {
        app::register_all_commands(table_, {url_opener_, nullptr}, machine, std::move(lore_client));
    }
    explicit CommandHarness(lore::LoreClientSettings lore_client)
        : CommandHarness(platform::this_machine(), std::move(lore_client)) {}

    // Dispatches and waits for the answer; a call left unanswered fails the test instead of
    // hanging it. The limit only stops a hang: sealing a 200 MiB backup under the sanitizers on
    // a machine busy with builds takes minutes.
    core::Result<core::Json> call(const std::string& name, core::Json args) {
        auto answer = call_async(name, std::move(args));
        if (answer.wait_for(std::chrono::minutes(10)) != std::future_status::ready) {
            throw std::runtime_error("no answer to " + name);
        }
        return answer.get();
    }

    std::future<core::Result<core::Json>> call_async(const std::string& name, core::Json args) {
        auto answer = std::make_shared<std::promise<core::Result<core::Json>>>();
        auto future = answer->get_future();
        dispatcher_.dispatch(
            name, core::ParsedJson(std::move(args)),
            [answer](core::Result<core::Json> result) { answer->set_value(std::move(result)); });
        return future;
    }

    const core::Dispatcher& dispatcher() const { return dispatcher_; }
    FakeUrlOpener& url_opener() { return url_opener_; }
    app::AppState& state() { return *state_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path database_path() const { return folder_.path() / app::kDatabaseFileName; }

    // A connection of its own, for arranging fixtures and checking rows beside the commands.
    std::unique_ptr<db::Connection> open_database() const {
        return std::move(db::Connection::open(database_path(), {})).value();
    }

private:
    static std::unique_ptr<app::AppState> set_up(const TempDir& folder) {
        auto state = app::app_setup(folder.path());
        if (!state) {
            throw std::runtime_error(state.error());
        }
        return std::move(state).value();
    }

    TempDir folder_;
    FakeUrlOpener url_opener_;
    std::unique_ptr<app::AppState> state_;
    core::CommandTable table_;
    core::SerialLane sync_lane_;
    core::TaskPool task_pool_;
    core::BlockingPool blocking_pool_;
    core::Dispatcher dispatcher_{table_, *state_, sync_lane_, task_pool_, blocking_pool_};
};

}  // namespace zanto::testing
