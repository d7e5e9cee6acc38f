#include "shell/run.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <chrono>
#include <iostream>
#include <string_view>

#include <unistd.h>

#include "app/all_commands.h"
#include "app/app_setup.h"
#include "core/dispatcher.h"
#include "core/worker_threads.h"
#include "kobold/stop_kobold.h"
#include "platform/app_data_dir.h"
#include "platform/private_files.h"
#include "platform/system_services.h"
#include "shell/app_identity.h"
#include "shell/app_page.h"
#include "shell/close_requests.h"
#include "shell/content_security_policy.h"
#include "shell/embedded_files.h"
#include "shell/host_bridge.h"
#include "shell/main_window.h"
#include "shell/page_downloads.h"
#include "shell/page_scheme.h"
#include "shell/shell_commands.h"
#include "shell/single_instance.h"
#include "shell/termination_signals.h"
#include "shell/web_files.h"
#include "shell/window_icon.h"

namespace zanto::shell {
namespace {

// How long a page that listens to close requests may stay silent before the window closes anyway.
constexpr std::chrono::seconds kCloseGrace{5};

// The README section of the same name says how to start ZANTO as a normal user.
constexpr std::string_view kRootRefusal =
    "ZANTO's web engine does not run as root, because its sandbox forbids it. Start ZANTO as a "
    "normal user (README.md, section \"Running as a normal user\").";

int fatal(std::string_view message) {
    std::cerr << message << '\n';
    return 1;
}

// As root the web engine refuses to start unless its sandbox is off, and says so in a page of
// its own flags and error lines. Only the tests switch the sandbox off (the engine's own
// variable); a user is told what to do instead, before anything of Qt runs.
bool refused_as_root() {
    return geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString window_state_file() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/window-state.ini");
}

CloseRequests::LivenessProbe probe_of(QWebEnginePage& page) {
    return [&page](std::function<void()> alive) {
        page.runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                           [alive = std::move(alive)](const QVariant&) { alive(); });
    };
}

// Builds the window around the started core and runs it until the window is gone.
int run_window(const std::filesystem::path& data_dir, app::AppState& state,
               SingleInstance& instance, const TerminationSignals& termination) {
    core::CommandTable table;
    app::register_all_commands(table, {platform::system_url_opener(), platform::system_keyboard()},
                               platform::this_machine());
    const WebFiles web_files(embedded_files(), content_security_policy_header());

    // Declared so that each part goes before what it uses: the page before its profile and its
    // channel, the core's lanes (which finish their calls) before the window.
    HeldAnswers held_answers;
    PageSchemeHandler scheme_handler(web_files, held_answers, nullptr);
    QWebEngineProfile profile(QStringLiteral("zanto"));
    // On disk, inside the application-data folder: the page's local storage survives a restart.
    profile.setPersistentStoragePath(QString::fromStdString((data_dir / "web-view").string()));
    profile.installUrlSchemeHandler(kPageScheme, &scheme_handler);
    QWebChannel channel;
    AppPage page(&profile, nullptr);
    page.setWebChannel(&channel);
    CloseRequests close_requests(kCloseGrace, probe_of(page), nullptr);
    QObject::connect(&page, &QWebEnginePage::loadStarted, &close_requests,
                     &CloseRequests::forget_page);
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &close_requests,
                     &CloseRequests::forget_page);
    MainWindow window(page, close_requests, WindowState(window_state_file()));
    // The page starts loading as soon as it has its view, at the size it will be shown at: the
    // engine starts the page's render process while the rest is set up. Nothing of the page runs
    // before the event loop does, which serves it its files.
    page.load(page_url());
    window.setWindowIcon(QIcon(QPixmap::fromImage(window_icon(web_files))));
    PageBlobs blobs(page, QString::fromStdString((data_dir / "chosen-files").string()), nullptr);
    PageDownloads downloads(profile, window, blobs);
    // When the window goes, so does the KoboldCpp server this run started.
    QObject::connect(&window, &MainWindow::ending, [&state] { kobold::clean_up_on_exit(state); });
    // And the application: closing a window that was never shown (the page was still starting)
    // does not count as closing the last window.
    QObject::connect(&window, &MainWindow::ending, &window, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    core::SerialLane sync_lane;
    core::TaskPool task_pool;
    core::BlockingPool blocking_pool;
    const core::Dispatcher dispatcher(table, state, sync_lane, task_pool, blocking_pool);
    ShellCommands shell_commands(window, close_requests, downloads, platform::system_url_opener());
    HostBridge bridge(dispatcher, shell_commands, page, held_answers, blobs, nullptr);
    channel.registerObject(QStringLiteral("host"), &bridge);

    QObject::connect(&close_requests, &CloseRequests::forward_to_page, &bridge,
                     [&bridge] { emit bridge.windowEvent(QStringLiteral("close-requested")); });
    QObject::connect(&instance, &SingleInstance::show_requested, &window,
                     &MainWindow::bring_forward);

    QObject::connect(&termination, &TerminationSignals::received, &close_requests,
                     &CloseRequests::end_session);
    QObject::connect(&close_requests, &CloseRequests::forward_session_end, &bridge,
                     [&bridge] { emit bridge.windowEvent(QStringLiteral("session-end")); });

    return QApplication::exec();
}

}  // namespace

int run(int argc, char** argv) {
    if (refused_as_root()) {
        return fatal(kRootRefusal);
    }
    register_page_scheme();
    // The web view renders through OpenGL contexts shared with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    // From here on a termination signal ends the session cleanly, also one that comes while ZANTO
    // is still starting: it waits in the signal pair until the event loop runs.
    const TerminationSignals termination;
    QCoreApplication::setApplicationName(platform::kAppIdentifier);
    QCoreApplication::setApplicationVersion(qt_text(kVersion));
    QGuiApplication::setApplicationDisplayName(qt_text(kProductName));

    const auto data_dir = platform::resolve_app_data_dir();
    if (!data_dir) {
        return fatal(platform::kAppDataDirNotFound);
    }
    if (const auto created = platform::create_private_folder(*data_dir); !created) {
        return fatal(created.error());
    }
    // Before the database opens: a second instance must not touch it.
    SingleInstance instance(*data_dir);
    if (!instance.acquire()) {
        instance.notify_running_instance();
        return 0;
    }
    auto state = app::app_setup(*data_dir);
    if (!state) {
        return fatal(state.error());
    }
    return run_window(*data_dir, **state, instance, termination);
}

}  // namespace zanto::shell
