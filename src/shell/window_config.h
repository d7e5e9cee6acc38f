#pragma once

namespace zanto::shell {

// The one window, "main". It starts hidden: the page shows it once it has painted its first
// screen, so the user never sees an empty frame.
struct WindowConfig {
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 720;
    static constexpr int kMinWidth = 900;
    static constexpr int kMinHeight = 600;
    // The page's own dark background, shown until the page has painted.
    static constexpr unsigned kBackgroundRgb = 0x0f172a;
};

}  // namespace zanto::shell
