/*
 * Names the real root and the program search path, with defaults when PATH is unset.
 */
#include "platform/system_sources.h"

#include <cstdlib>

namespace zanto::platform {

SystemSources this_machine() {
    const char* path = std::getenv("PATH");
    return SystemSources{"/", path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin"};
}

}  // namespace zanto::platform
