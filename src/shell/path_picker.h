#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace zanto::shell {

struct FileFilter {
    QString name;
    QStringList extensions;
};

struct PickerOptions {
    QString title;
    // A folder instead of a file.
    bool directory = false;
    std::vector<FileFilter> filters;
    // Where the picker starts: a folder, or a file whose folder it opens.
    QString default_path;
};

// The picker's filter lines: each filter's name followed by its patterns, "Name (*.a *.b)".
QStringList name_filters(const std::vector<FileFilter>& filters);

// Opens the system's file or folder picker over `parent` without blocking: `picked` receives the
// chosen path, or none when the user cancels.
void pick_path(QWidget& parent, const PickerOptions& options,
               std::function<void(std::optional<QString>)> picked);

}  // namespace zanto::shell
