#include "shell/path_picker.h"

#include <QFileDialog>

namespace zanto::shell {

QStringList name_filters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const auto& filter : filters) {
        QStringList patterns;
        for (const auto& extension : filter.extensions) {
            patterns << QStringLiteral("*.") + extension;
        }
        names << filter.name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                     QStringLiteral(")");
    }
    return names;
}

void pick_path(QWidget& parent, const PickerOptions& options,
               std::function<void(std::optional<QString>)> picked) {
    auto* dialog = new QFileDialog(&parent, options.title, options.default_path);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(options.directory ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (!options.filters.empty()) {
        dialog->setNameFilters(name_filters(options.filters));
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, picked = std::move(picked)](int result) {
                         const QStringList chosen = dialog->selectedFiles();
                         if (result == QDialog::Accepted && !chosen.isEmpty()) {
                             picked(chosen.first());
                         } else {
                             picked(std::nullopt);
                         }
                     });
    dialog->open();
}

}  // namespace zanto::shell
