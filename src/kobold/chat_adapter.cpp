/*
 * Validates an adapter file in stages: file type, extension and size first, then a bounded read,
 * the UTF-8 check, JSON parsing and the shape of the object. The first stage that fails ends the
 * check, so the order decides which message a file with several faults gets. One descriptor serves
 * both the read and the final path lookup, which ties the returned path to the file whose content
 * was checked.
 */
#include "kobold/chat_adapter.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/json.h"
#include "core/parsed_json.h"
#include "core/unicode_text.h"
#include "kobold/path_text.h"
#include "platform/unique_fd.h"

namespace zanto::kobold {
namespace {

constexpr std::size_t kMaxAdapterBytes = 131'072;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::array<std::string_view, 11> kRoleFields = {
    "system_start",  "system_end",    "user_start",  "user_end",  "assistant_start",
    "assistant_end", "assistant_gen", "tools_start", "tools_end", "add_sd_negative_prompt",
    "add_sd_prompt"};

std::string os_text(int error_number) {
    return std::generic_category().message(error_number);
}

core::Unexpected too_large() {
    return core::fail("Die Chat-Adapter-Datei ist zu groß (maximal 128 KiB).");
}

// At most one byte more than the limit, so a file that grew since its size was read is caught.
core::Result<std::string> read_at_most_limit(int file) {
    std::string content(kMaxAdapterBytes + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t read = ::read(file, content.data() + got, content.size() - got);
        // A signal interrupted the call before it delivered bytes; got is unchanged, so the same
        // request is simply repeated.
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return core::fail("Chat-Adapter konnte nicht gelesen werden: " + os_text(errno));
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    // A file of exactly 131072 bytes stops at the limit and passes; one of 131073 fills the buffer
    // and is refused.
    if (got > kMaxAdapterBytes) {
        return too_large();
    }
    content.resize(got);
    return content;
}

core::Result<core::Json> parse_adapter(const std::string& text) {
    constexpr std::string_view kInvalid = "Die Chat-Adapter-Datei enthält kein gültiges JSON: ";
    // KoboldCpp reads the file as plain JSON, where a byte-order mark is an error; the parser
    // here would skip it silently.
    if (text.starts_with(kByteOrderMark)) {
        return core::fail(std::string(kInvalid) +
                          "syntax error at line 1, column 1: unexpected byte-order mark");
    }
    // A syntax error, or a number too large for a double (which the parser reports apart).
    auto parsed = core::parse_json(text);
    if (!parsed) {
        return core::fail(std::string(kInvalid) + parsed.error());
    }
    return parsed->value();
}

bool is_non_negative_integer(const core::Json& value) {
    // A number written with a fraction or exponent, such as 4096.0, is held as floating point and
    // fails both tests.
    return value.is_number_unsigned() ||
           (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

core::Result<void> check_shape(const core::Json& adapter) {
    if (!adapter.is_object()) {
        return core::fail("Der Chat-Adapter muss ein JSON-Objekt sein.");
    }
    bool has_role_text = false;
    // One role field holding text is enough, even an empty string. This pass comes before the type
    // check below, so {"system_start": 1} is reported as having no supported role field.
    for (const std::string_view field : kRoleFields) {
        const auto found = adapter.find(field);
        has_role_text = has_role_text || (found != adapter.end() && found->is_string());
    }
    if (!has_role_text) {
        return core::fail("Der Chat-Adapter enthält keine unterstützten Rollenfelder.");
    }
    // Goes in the order of kRoleFields, not of the file, so the message names the first offending
    // field of that list. A null value counts as present and is refused.
    for (const std::string_view field : kRoleFields) {
        const auto found = adapter.find(field);
        if (found != adapter.end() && !found->is_string()) {
            return core::fail("Das Rollenfeld " + std::string(field) +
                              " im Chat-Adapter muss Text sein.");
        }
    }
    const auto max_length = adapter.find("max_length");
    if (max_length != adapter.end() && !is_non_negative_integer(*max_length)) {
        return core::fail("max_length im Chat-Adapter muss eine nicht negative ganze Zahl sein.");
    }
    return core::ok();
}

// The path the system holds for the open file: absolute, every link and "." or ".." resolved.
core::Result<std::string> canonical_path_of(int file) {
    std::error_code error;
    // Linux keeps a link to the path of each open descriptor here, so file must still be open at
    // this point.
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
    if (error) {
        return core::fail("Adapterpfad konnte nicht geprüft werden: " + error.message());
    }
    return path_text(path);
}

}  // namespace

core::Result<std::string> validate_chat_adapter(const std::filesystem::path& path) {
    struct stat status {};
    // stat follows links, so a link to a regular file passes while a directory with a .json name
    // does not.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !has_extension(path, "json")) {
        return core::fail("Die Chat-Adapter-JSON-Datei wurde nicht gefunden: " + path_text(path));
    }
    // Turns away a large file before it is opened; read_at_most_limit still applies the same limit
    // to the bytes that really arrive.
    if (static_cast<std::uint64_t>(status.st_size) > kMaxAdapterBytes) {
        return too_large();
    }
    const platform::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.is_open()) {
        return core::fail("Chat-Adapter konnte nicht gelesen werden: " + os_text(errno));
    }
    TRY_ASSIGN(const std::string text, read_at_most_limit(file.get()));
    // Runs before the parser so that broken encoding gets this message and not a JSON error.
    if (!core::is_valid_utf8(text)) {
        return core::fail("Chat-Adapter konnte nicht gelesen werden: the file is not valid UTF-8");
    }
    TRY_ASSIGN(const core::Json adapter, parse_adapter(text));
    TRY(check_shape(adapter));
    return canonical_path_of(file.get());
}

}  // namespace zanto::kobold
