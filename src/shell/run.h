#pragma once

namespace zanto::shell {

// Starts ZANTO: one window showing the web UI, its commands answered by the native core. Returns
// the process's exit code once the window is gone.
int run(int argc, char** argv);

}  // namespace zanto::shell
