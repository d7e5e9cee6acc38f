#pragma once

#include <string>

#include "core/dispatcher.h"
#include "core/json.h"
#include "core/parsed_json.h"
#include "platform/url_opener.h"

namespace zanto::shell {

class CloseRequests;
class MainWindow;
class PageDownloads;

// The window's own commands ("plugin:" names): show, focus, theme, full screen and destroy the
// window, listen to its close request, pick a file or folder, title the save dialog of the page's
// downloads, open an address in the opener's scope. Each is checked against the grant first and
// runs on the GUI thread.
class ShellCommands {
public:
    ShellCommands(MainWindow& window, CloseRequests& close_requests, PageDownloads& downloads,
                  platform::UrlOpener& url_opener)
        : window_(window),
          close_requests_(close_requests),
          downloads_(downloads),
          url_opener_(url_opener) {}

    void call(const std::string& name, core::ParsedJson& arguments, core::Reply reply);

private:
    core::Result<core::Json> run_window_command(const std::string& name, const core::Args& args);
    core::Result<core::Json> open_url(const core::Args& args);
    void open_picker(const core::Args& args, core::Reply reply);

    MainWindow& window_;
    CloseRequests& close_requests_;
    PageDownloads& downloads_;
    platform::UrlOpener& url_opener_;
};

}  // namespace zanto::shell
