#include "protection/file_commands.h"

#include <cstddef>

#include "core/json_reason.h"
#include "protection/command_support.h"
#include "protection/file_envelopes.h"
#include "protection/password_rules.h"

namespace zanto::protection {
namespace {

// Each cap bounds what one call holds in memory at once: the payload, its ciphertext, the Base64
// text and the envelope. An envelope of the largest payload stays under the matching opening cap.
constexpr std::size_t kBackupPayloadCap = 209'715'200;
constexpr std::size_t kBackupEnvelopeCap = 293'601'280;
constexpr std::size_t kPortablePayloadCap = 8'388'608;
constexpr std::size_t kPortableEnvelopeCap = 12'582'912;

// A string argument read where it stands, so a backup of 200 MiB is not copied once more.
core::Result<std::string_view> text_in_place(const core::Json& value) {
    const auto* text = value.get_ptr<const std::string*>();
    if (text == nullptr) {
        return core::fail(core::decode_string(value).error());
    }
    return std::string_view(*text);
}

core::Result<void> check_one_text(const core::Json& texts) {
    if (!texts.is_array()) {
        return core::fail(core::invalid_type(texts, "a sequence"));
    }
    if (texts.size() != 1) {
        return core::fail(core::invalid_length(texts.size(), "one text"));
    }
    return core::ok();
}

// The payload or envelope of a call: its one text beside the arguments ("texts"), which the window
// carries as a string of its own message rather than inside the arguments' JSON text.
core::Result<std::string_view> payload_text(const core::Args& args) {
    return args.decode("texts", [](const core::Json& texts) -> core::Result<std::string_view> {
        TRY(check_one_text(texts));
        return text_in_place(texts.front());
    });
}

// The same text moved out of the arguments, for a command that opens it where it lies.
core::Result<std::string> taken_payload_text(core::Args& args) {
    return args.take("texts", [](core::Json& texts) -> core::Result<std::string> {
        TRY(check_one_text(texts));
        TRY(text_in_place(texts.front()));
        return std::move(texts.front().get_ref<std::string&>());
    });
}

core::Result<void> within(std::string_view text, std::size_t cap, std::string_view too_large) {
    if (text.size() > cap) {
        return core::fail(std::string(too_large));
    }
    return core::ok();
}

core::Result<core::Json> encrypt_database_backup(const core::Args& args, app::AppState&) {
    TRY_ASSIGN(const std::string_view payload, payload_text(args));
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY_ASSIGN(const std::string app_version, args.string("appVersion"));
    TRY_ASSIGN(const std::string created_at, args.string("createdAt"));
    TRY(check_new_password(password));
    TRY(within(payload, kBackupPayloadCap, "Die Sicherung ist für die Verschlüsselung zu groß."));
    return run_envelope_job(password, "Die Sicherungsverschlüsselung wurde abgebrochen: ", [&] {
        return encrypt_backup_envelope(payload, password, app_version, created_at);
    });
}

core::Result<core::Json> decrypt_database_backup(core::Args& args, app::AppState&) {
    TRY_ASSIGN(std::string envelope, taken_payload_text(args));
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY(check_entered_password(password));
    TRY(within(envelope, kBackupEnvelopeCap, "Die verschlüsselte Sicherung ist zu groß."));
    return run_envelope_job(password, "Die Sicherungsentschlüsselung wurde abgebrochen: ", [&] {
        return decrypt_backup_envelope(std::move(envelope), password);
    });
}

core::Result<core::Json> encrypt_portable_file(const core::Args& args, app::AppState&) {
    TRY_ASSIGN(const std::string_view payload, payload_text(args));
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY_ASSIGN(const std::string content_type, args.string("contentType"));
    TRY_ASSIGN(const std::string app_version, args.string("appVersion"));
    TRY_ASSIGN(const std::string created_at, args.string("createdAt"));
    TRY(check_new_password(password));
    TRY(within(payload, kPortablePayloadCap,
               "Die Einzeldatei ist für die Verschlüsselung zu groß."));
    return run_envelope_job(password, "Die Dateiverschlüsselung wurde abgebrochen: ", [&] {
        return encrypt_portable_envelope(payload, password, content_type, app_version, created_at);
    });
}

core::Result<core::Json> decrypt_portable_file(const core::Args& args, app::AppState&) {
    TRY_ASSIGN(const std::string_view envelope, payload_text(args));
    TRY_ASSIGN(SecretBytes password, secret_argument(args, "password"));
    TRY_ASSIGN(const std::string content_type, args.string("contentType"));
    TRY(check_entered_password(password));
    TRY(within(envelope, kPortableEnvelopeCap, "Die verschlüsselte Einzeldatei ist zu groß."));
    return run_envelope_job(password, "Die Dateientschlüsselung wurde abgebrochen: ", [&] {
        return decrypt_portable_envelope(envelope, password, content_type);
    });
}

}  // namespace

void register_file_commands(core::CommandTable& table) {
    table.add_blocking("encrypt_database_backup", encrypt_database_backup);
    table.add_blocking("decrypt_database_backup", decrypt_database_backup);
    table.add_blocking("encrypt_portable_file", encrypt_portable_file);
    table.add_blocking("decrypt_portable_file", decrypt_portable_file);
}

}  // namespace zanto::protection
