/*
 * Answers the window commands the page sends. ShellCommands::call first checks the name against
 * the grant, then picks one of three ways: the file picker, which answers through a callback, the
 * opener, and the window commands, which both hand back a result to reply with straight away. The
 * decoders turn JSON arguments into typed values before anything acts on them, so a bad argument
 * becomes the error reply and leaves the window untouched.
 */
#include "shell/shell_commands.h"

#include "core/json_reason.h"
#include "shell/close_requests.h"
#include "shell/main_window.h"
#include "shell/opener_scope.h"
#include "shell/page_downloads.h"
#include "shell/path_picker.h"
#include "shell/shell_permissions.h"

namespace zanto::shell {
namespace {

using core::Json;
using core::Result;

// The one event the page can listen to; decode_event refuses every other name.
constexpr const char* kCloseRequested = "close-requested";

Result<bool> decode_bool(const Json& value) {
    if (!value.is_boolean()) {
        return core::fail(core::invalid_type(value, "a boolean"));
    }
    return value.get<bool>();
}

// Negative and fractional numbers are refused too: -1 is a number in JSON but not an unsigned one.
Result<unsigned> decode_listener_id(const Json& value) {
    if (!value.is_number_unsigned()) {
        return core::fail(core::invalid_type(value, "a listener id"));
    }
    return value.get<unsigned>();
}

Result<Theme> decode_theme(const Json& value) {
    TRY_ASSIGN(const std::string theme, core::decode_string(value));
    if (theme == "light") {
        return Theme::light;
    }
    if (theme == "dark") {
        return Theme::dark;
    }
    return core::fail("unknown variant `" + theme + "`, expected `light` or `dark`");
}

Result<std::string> decode_event(const Json& value) {
    TRY_ASSIGN(std::string event, core::decode_string(value));
    if (event != kCloseRequested) {
        return core::fail("unknown event `" + event + "`, expected `close-requested`");
    }
    return event;
}

QString qt_text(const std::string& text) {
    return QString::fromStdString(text);
}

// All or nothing: one malformed entry fails the whole list, while an empty list is valid. For
// example, [{"name": "Images", "extensions": ["png", "jpg"]}] gives one filter with two
// extensions.
Result<std::vector<FileFilter>> decode_filters(const Json& value) {
    if (!value.is_array()) {
        return core::fail(core::invalid_type(value, "a list of filters"));
    }
    std::vector<FileFilter> filters;
    for (const auto& filter : value) {
        if (!filter.is_object() || !filter.contains("name") || !filter.contains("extensions") ||
            !filter["extensions"].is_array()) {
            return core::fail(core::invalid_type(filter, "a filter {name, extensions}"));
        }
        TRY_ASSIGN(const std::string name, core::decode_string(filter["name"]));
        FileFilter decoded{qt_text(name), {}};
        for (const auto& extension : filter["extensions"]) {
            TRY_ASSIGN(const std::string text, core::decode_string(extension));
            decoded.extensions << qt_text(text);
        }
        filters.push_back(std::move(decoded));
    }
    return filters;
}

// Every option of the picker may be left out.
Result<PickerOptions> decode_picker_options(const core::Args& args, const Json& object) {
    // A key left out keeps the default set by PickerOptions; a key that is present but does not
    // decode fails the whole command.
    PickerOptions options;
    if (object.contains("title")) {
        TRY_ASSIGN(const std::string title, args.string("title"));
        options.title = qt_text(title);
    }
    if (object.contains("directory")) {
        TRY_ASSIGN(options.directory, args.decode("directory", decode_bool));
    }
    if (object.contains("filters")) {
        TRY_ASSIGN(options.filters, args.decode("filters", decode_filters));
    }
    if (object.contains("defaultPath")) {
        TRY_ASSIGN(const std::string path, args.string("defaultPath"));
        options.default_path = qt_text(path);
    }
    return options;
}

}  // namespace

void ShellCommands::call(const std::string& name, core::ParsedJson& arguments, core::Reply reply) {
    // Checked before the arguments are looked at, so a name outside the grant gets the same
    // refusal whatever comes with it.
    const auto permitted = check_shell_permission(name);
    if (!permitted) {
        reply(core::fail(permitted.error()));
        return;
    }
    const core::Args args(name, arguments);
    if (name == "plugin:dialog|open") {
        auto options = decode_picker_options(args, arguments.value());
        if (!options) {
            reply(core::fail(std::move(options).error()));
            return;
        }
        // The reply moves into the callback, so this branch must return without using it again.
        // When no path comes back the page receives null, not an error.
        pick_path(window_, *options, [reply = std::move(reply)](std::optional<QString> path) {
            reply(path ? Json(path->toStdString()) : Json(nullptr));
        });
        return;
    }
    reply(name == "plugin:opener|open_url" ? open_url(args) : run_window_command(name, args));
}

// Expects a name that has passed the grant. Commands without a result fall through to the null at
// the end, and so would a newly granted name that has no branch here: it would be answered as a
// success with nothing done.
Result<Json> ShellCommands::run_window_command(const std::string& name, const core::Args& args) {
    if (name == "plugin:window|show") {
        window_.reveal();
    } else if (name == "plugin:window|set_focus") {
        window_.take_focus();
    } else if (name == "plugin:window|set_theme") {
        TRY_ASSIGN(const Theme theme, args.decode("theme", decode_theme));
        window_.set_theme(theme);
    } else if (name == "plugin:window|set_fullscreen") {
        TRY_ASSIGN(const bool fullscreen, args.decode("fullscreen", decode_bool));
        window_.set_fullscreen(fullscreen);
    } else if (name == "plugin:window|destroy") {
        window_.destroy_window();
    } else if (name == "plugin:dialog|set_save_title") {
        TRY_ASSIGN(const std::string title, args.string("title"));
        downloads_.set_dialog_title(qt_text(title));
    } else if (name == "plugin:event|listen") {
        // Decoded only to refuse other events; the value itself is not needed.
        TRY(args.decode("event", decode_event));
        // This id is what the page later passes as "eventId" to unlisten.
        return Json(close_requests_.listen());
    } else if (name == "plugin:event|unlisten") {
        TRY(args.decode("event", decode_event));
        TRY_ASSIGN(const unsigned id, args.decode("eventId", decode_listener_id));
        close_requests_.unlisten(id);
    }
    return Json(nullptr);
}

Result<Json> ShellCommands::open_url(const core::Args& args) {
    TRY_ASSIGN(const std::string url, args.string("url"));
    // The scope is checked before the opener sees the address, and the refusal names the address.
    if (!is_in_opener_scope(qt_text(url))) {
        return core::fail("Not allowed to open url " + url);
    }
    TRY(url_opener_.open_url(url));
    return Json(nullptr);
}

}  // namespace zanto::shell
