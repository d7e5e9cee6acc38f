/*
 * Appends each address to a file as its own line, one call at a time.
 */
#include "recording_url_opener.h"

#include <fstream>

namespace zanto::invoke {

core::Result<void> RecordingUrlOpener::open_url(const std::string& url) {
    const std::lock_guard lock(mutex_);
    std::ofstream out(file_, std::ios::app);
    out << url << '\n';
    // Pushes buffered text out first, so the check below also sees write errors.
    out.flush();
    if (!out) {
        return core::fail("the address could not be recorded in " + file_.string());
    }
    return core::ok();
}

}  // namespace zanto::invoke
