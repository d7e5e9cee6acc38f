/*
 * Hands out one URL opener, created at first use, and no keyboard.
 */
#include "platform/system_services.h"

#include "platform/linux/xdg_url_opener.h"

namespace zanto::platform {

UrlOpener& system_url_opener() {
    static XdgUrlOpener opener;
    return opener;
}

KeyboardInput* system_keyboard() {
    return nullptr;
}

}  // namespace zanto::platform
