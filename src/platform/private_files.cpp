/*
 * Creates folders and files with their narrow mode given at creation, so they are never open to
 * others even briefly. Errors carry the path concerned and the system's message.
 */
#include "platform/private_files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

core::Result<void> os_failure(const std::filesystem::path& path, int error_number) {
    return core::fail(path.string() + ": " + std::generic_category().message(error_number));
}

}  // namespace

core::Result<void> create_private_folder(const std::filesystem::path& requested) {
    // "/a/b/" names the folder "/a/b"; without this its mode would come from the parent step.
    const std::filesystem::path folder =
        requested.has_filename() ? requested : requested.parent_path();
    if (folder.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(folder.parent_path(), error);
        if (error) {
            return os_failure(folder.parent_path(), error.value());
        }
    }
    // An existing name is accepted here, but it may belong to a plain file, so the directory check
    // below must follow.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return os_failure(folder, errno);
    }
    if (!std::filesystem::is_directory(folder)) {
        return os_failure(folder, ENOTDIR);
    }
    return core::ok();
}

core::Result<void> create_private_file(const std::filesystem::path& file) {
    // Neither O_EXCL nor O_TRUNC is given: an existing file opens without error and keeps its
    // content. It must be writable, though, or the call fails.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return os_failure(file, errno);
    }
    ::close(descriptor);
    return core::ok();
}

}  // namespace zanto::platform
