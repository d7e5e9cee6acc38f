/*
 * Keeps each text in a map under a random path until it is taken once or all are cleared. One
 * mutex guards the map in every operation.
 */
#include "shell/held_answers.h"

#include <QRandomGenerator>
#include <array>
#include <utility>

namespace zanto::shell {
namespace {

// 128 bits from the system's random source, as hexadecimal digits.
QString unguessable_name() {
    // Four 32-bit words of eight digits each; the zero padding keeps the name at 32 digits even
    // for small words.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString name;
    for (const quint32 word : words) {
        name += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    }
    return name;
}

}  // namespace

QString HeldAnswers::hold(std::shared_ptr<const std::string> text) {
    QString path = QLatin1String(kPathPrefix) + unguessable_name();
    const std::scoped_lock lock(mutex_);
    answers_.insert_or_assign(path, std::move(text));
    return path;
}

std::shared_ptr<const std::string> HeldAnswers::take(const QString& path) {
    const std::scoped_lock lock(mutex_);
    // Finding and removing are one step under the lock, so two callers cannot both get the same
    // answer.
    auto found = answers_.extract(path);
    return found ? std::move(found.mapped()) : nullptr;
}

void HeldAnswers::clear() {
    const std::scoped_lock lock(mutex_);
    answers_.clear();
}

}  // namespace zanto::shell
