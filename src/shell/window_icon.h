#pragma once

#include <QImage>

#include "shell/web_files.h"

namespace zanto::shell {

// The window's icon: the page's own picture ("/favicon.png") at 32 × 32, so the two never differ.
// Null when the files hold no such picture.
QImage window_icon(const WebFiles& files);

}  // namespace zanto::shell
