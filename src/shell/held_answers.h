#pragma once

#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zanto::shell {

// Long text answers that the page fetches from its own origin rather than receiving them over the
// web channel, which copies each message whole at several steps in both processes: a decrypted
// backup of 200 MiB took seconds there, and moves as a plain response body here. Each answer is
// held under a path nobody can guess and handed out once.
class HeldAnswers {
public:
    // Where the page's origin serves held answers.
    static constexpr const char* kPathPrefix = "/answers/";

    // Keeps `text` and returns the path that hands it out.
    QString hold(std::shared_ptr<const std::string> text);

    // The answer held under `path`, which is then forgotten; null when there is none.
    std::shared_ptr<const std::string> take(const QString& path);

    // Forgets every answer not fetched: the document that was to fetch them is gone.
    void clear();

private:
    // The bridge holds answers as their commands end and the scheme handler takes them as the
    // engine asks; both run on the GUI thread today, and the lock keeps the two apart should the
    // engine ever ask from a thread of its own.
    std::mutex mutex_;
    std::map<QString, std::shared_ptr<const std::string>> answers_;
};

}  // namespace zanto::shell
