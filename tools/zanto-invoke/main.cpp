// zanto-invoke: the native core without a window. It reads one JSON request per line on standard
// input and writes one JSON answer per line on standard output, through the same command table,
// dispatcher and state as the desktop window, for tests and for diagnosis.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "app/all_commands.h"
#include "app/app_setup.h"
#include "core/dispatcher.h"
#include "core/worker_threads.h"
#include "invoke_options.h"
#include "platform/app_data_dir.h"
#include "platform/system_services.h"
#include "recording_url_opener.h"
#include "session.h"

namespace {

int fatal(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = zanto::invoke::parse_invoke_options(argc, argv);
    if (!options) {
        std::cerr << zanto::invoke::kUsage;
        return 2;
    }
    const auto data_dir =
        options->data_dir ? options->data_dir : zanto::platform::resolve_app_data_dir();
    if (!data_dir) {
        return fatal(zanto::platform::kAppDataDirNotFound);
    }
    auto state = zanto::app::app_setup(*data_dir);
    if (!state) {
        return fatal(state.error());
    }

    std::unique_ptr<zanto::invoke::RecordingUrlOpener> recording;
    if (options->record_opened) {
        recording = std::make_unique<zanto::invoke::RecordingUrlOpener>(*options->record_opened);
    }
    zanto::platform::UrlOpener& opener =
        recording ? *recording : zanto::platform::system_url_opener();
    zanto::core::CommandTable table;
    zanto::app::register_all_commands(table, {opener, zanto::platform::system_keyboard()},
                                      zanto::platform::this_machine(),
                                      std::move(options->lore_client));
    zanto::core::SerialLane sync_lane;
    zanto::core::TaskPool task_pool;
    zanto::core::BlockingPool blocking_pool;
    const zanto::core::Dispatcher dispatcher(table, **state, sync_lane, task_pool, blocking_pool);
    const zanto::invoke::Session session(dispatcher);

    // Lines may be hundreds of megabytes long (a whole backup); reading them through C's stdio one
    // character at a time would take a minute.
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Flushed per line: a driving process waits for each answer before it sends the next.
        std::cout << session.answer(std::move(line)) << std::endl;
    }
    return 0;
}
