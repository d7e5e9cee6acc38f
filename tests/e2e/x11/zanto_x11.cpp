// zanto-x11: what the application tests do to the window that a user would do through the
// window manager, which the tests' X server does not run: ask it to close, move and resize it,
// and read whether it is shown and where.
//
//   zanto-x11 state TITLE            prints "absent", or "unmapped|viewable X Y WIDTH HEIGHT"
//   zanto-x11 close TITLE            sends the close request of the window's frame button
//   zanto-x11 watch TITLE            prints "absent" once it listens, then the state (as `state`
//                                    prints it) of the newest window of that title created from
//                                    then on, each time it changes; it reads the server's events in
//                                    order, so no state is missed however short
//   zanto-x11 place TITLE X Y W H    moves and resizes the window
//   zanto-x11 theme TITLE            prints the frame theme the window asks for ("dark", "light")
//   zanto-x11 min-size TITLE         prints the smallest "WIDTH HEIGHT" the window allows its frame
//                                    to be dragged to, or "none"
//   zanto-x11 clipboard              prints the clipboard's text as its owner hands it out (UTF-8),
//                                    nothing when no one owns the clipboard

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string text_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                          std::uint32_t max_words = 256) {
    const auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, max_words),
        nullptr));
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// The application's top-level window with that title; Qt also makes a 1 × 1 leader window of the
// same name, which never shows. Of several, the newest (the last in stacking order) is the one:
// an earlier test's window may still be on its way out.
std::optional<xcb_window_t> find_window(xcb_connection_t* connection, xcb_window_t root,
                                        std::string_view title) {
    // The UTF-8 title; the older WM_NAME cannot hold every character.
    const xcb_atom_t net_wm_name = atom(connection, "_NET_WM_NAME");
    const auto tree =
        owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = xcb_query_tree_children_length(tree.get()) - 1; index >= 0; --index) {
        const xcb_window_t window = children[index];
        const auto geometry = owned(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        if (geometry && geometry->width > 1 &&
            text_property(connection, window, net_wm_name) == title) {
            return window;
        }
    }
    return std::nullopt;
}

void print_state(xcb_connection_t* connection, xcb_window_t window) {
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!attributes || !geometry) {
        std::cout << "absent\n";
        return;
    }
    std::cout << (attributes->map_state == XCB_MAP_STATE_VIEWABLE ? "viewable" : "unmapped") << ' '
              << geometry->x << ' ' << geometry->y << ' ' << geometry->width << ' '
              << geometry->height << '\n';
}

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 numbers, the flags first and the minimum size at 5 and 6.
void print_minimum_size(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t kProgramMinimumSize = 1U << 4U;
    const auto reply = owned(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                               nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 7 * 4) {
        std::cout << "none\n";
        return;
    }
    const auto* hints = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    if ((hints[0] & kProgramMinimumSize) == 0) {
        std::cout << "none\n";
        return;
    }
    std::cout << hints[5] << ' ' << hints[6] << '\n';
}

void request_close(xcb_connection_t* connection, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
}

void place(xcb_connection_t* connection, xcb_window_t window, char** numbers) {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(std::stoi(numbers[0])),
                                    static_cast<std::uint32_t>(std::stoi(numbers[1])),
                                    static_cast<std::uint32_t>(std::stoi(numbers[2])),
                                    static_cast<std::uint32_t>(std::stoi(numbers[3]))};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
}

// Asks the clipboard's owner for its text as UTF-8 into a property of a window of our own
// (ICCCM 2.4) and waits for the answer; without an owner the server answers at once with no
// property. Texts large enough for the incremental transfer are beyond what the tests copy.
void print_clipboard(xcb_connection_t* connection, const xcb_screen_t& screen) {
    constexpr std::uint32_t kMaxWords = 1U << 20U;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
    const xcb_atom_t property = atom(connection, "ZANTO_X11_CLIPBOARD");
    xcb_convert_selection(connection, requestor, atom(connection, "CLIPBOARD"),
                          atom(connection, "UTF8_STRING"), property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    while (auto* event = xcb_wait_for_event(connection)) {
        const auto owned_event = owned(event);
        if ((event->response_type & 0x7FU) != XCB_SELECTION_NOTIFY) {
            continue;
        }
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify->property != XCB_ATOM_NONE) {
            std::cout << text_property(connection, requestor, property, kMaxWords);
        }
        break;
    }
    xcb_destroy_window(connection, requestor);
}

// A window as the events so far have left it; the title is read when the window is created or
// its title changes, so a title set before the window shows is known before its map event.
struct WatchedWindow {
    xcb_window_t id = XCB_WINDOW_NONE;
    bool mapped = false;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

std::string state_line(const std::optional<WatchedWindow>& window) {
    if (!window) {
        return "absent";
    }
    return std::string(window->mapped ? "viewable" : "unmapped") + ' ' + std::to_string(window->x) +
           ' ' + std::to_string(window->y) + ' ' + std::to_string(window->width) + ' ' +
           std::to_string(window->height);
}

// The events of the root's children come in the order the server handled them; the one window
// followed is the newest whose title matches (and which is larger than Qt's 1 × 1 leader window).
int watch(xcb_connection_t* connection, xcb_window_t root, std::string_view title) {
    const xcb_atom_t net_wm_name = atom(connection, "_NET_WM_NAME");
    const std::uint32_t root_mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto selected =
        owned(xcb_request_check(connection, xcb_change_window_attributes_checked(
                                                connection, root, XCB_CW_EVENT_MASK, &root_mask)));
    if (selected) {
        std::cerr << "zanto-x11: cannot listen to the root window\n";
        return 1;
    }
    std::map<xcb_window_t, WatchedWindow> created;  // since the watch began, not yet destroyed
    std::optional<xcb_window_t> followed;
    const auto current = [&]() -> std::optional<WatchedWindow> {
        if (!followed) {
            return std::nullopt;
        }
        return created.at(*followed);
    };
    std::string printed = state_line(current());
    std::cout << printed << std::endl;
    const auto consider = [&](const WatchedWindow& window) {
        if (window.width > 1 && text_property(connection, window.id, net_wm_name) == title) {
            followed = window.id;
        }
    };
    while (auto* event = xcb_wait_for_event(connection)) {
        const auto owned_event = owned(event);
        const auto known = [&](xcb_window_t id) -> WatchedWindow* {
            const auto found = created.find(id);
            return found == created.end() ? nullptr : &found->second;
        };
        switch (event->response_type & 0x7FU) {
            case XCB_CREATE_NOTIFY: {
                const auto* notify = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                if (notify->parent != root) {
                    break;
                }
                // Title changes from here on come as events; one made before is read below.
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection, notify->window, XCB_CW_EVENT_MASK, &mask);
                const WatchedWindow window{notify->window, false,         notify->x,
                                           notify->y,      notify->width, notify->height};
                created[notify->window] = window;
                consider(window);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (const auto* window = known(notify->window);
                    window != nullptr && notify->atom == net_wm_name) {
                    consider(*window);
                }
                break;
            }
            case XCB_MAP_NOTIFY:
                if (auto* window =
                        known(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window)) {
                    window->mapped = true;
                }
                break;
            case XCB_UNMAP_NOTIFY:
                if (auto* window =
                        known(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window)) {
                    window->mapped = false;
                }
                break;
            case XCB_CONFIGURE_NOTIFY: {
                const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
                if (auto* window = known(notify->window)) {
                    window->x = notify->x;
                    window->y = notify->y;
                    window->width = notify->width;
                    window->height = notify->height;
                    consider(*window);
                }
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* notify = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
                created.erase(notify->window);
                if (followed == notify->window) {
                    followed.reset();
                }
                break;
            }
            default:
                break;
        }
        if (const std::string line = state_line(current()); line != printed) {
            printed = line;
            std::cout << printed << std::endl;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc >= 2 ? argv[1] : "";
    const bool clipboard = command == "clipboard" && argc == 2;
    if (!(clipboard ||
          (argc == 3 && (command == "state" || command == "watch" || command == "close" ||
                         command == "theme" || command == "min-size")) ||
          (command == "place" && argc == 7))) {
        std::cerr << "usage: zanto-x11 state|watch|close|theme|min-size TITLE | "
                     "place TITLE X Y WIDTH HEIGHT | clipboard\n";
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::cerr << "zanto-x11: no X display\n";
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (clipboard) {
        print_clipboard(connection, screen);
        xcb_disconnect(connection);
        return 0;
    }
    const xcb_window_t root = screen.root;
    if (command == "watch") {
        const int status = watch(connection, root, argv[2]);
        xcb_disconnect(connection);
        return status;
    }
    const auto window = find_window(connection, root, argv[2]);
    if (!window) {
        std::cout << "absent\n";
    } else if (command == "state") {
        print_state(connection, *window);
    } else if (command == "theme") {
        std::cout << text_property(connection, *window, atom(connection, "_GTK_THEME_VARIANT"))
                  << '\n';
    } else if (command == "min-size") {
        print_minimum_size(connection, *window);
    } else if (command == "close") {
        request_close(connection, *window);
    } else {
        place(connection, *window, argv + 3);
    }
    // A round trip, so the server has handled every request before the connection goes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return 0;
}
