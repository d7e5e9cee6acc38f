// The four encrypted-file commands through the dispatcher: password rules, size caps, and their
// independence from the operation lock and from the threads state reads need.

#include "protection/file_commands.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

#include "command_harness.h"
#include "protection/base64url.h"
#include "protection/file_envelopes.h"
#include "protection/password_rules.h"
#include "protection/protected_value.h"
#include "protection_fixtures.h"

namespace zanto::protection {
namespace {

using core::Json;

// Nineteen ASCII characters, so it meets the rules for a new password: at least 10 characters and
// at most 256 bytes.
constexpr const char* kPassword = "ein langes Passwort";
constexpr std::string_view kTooShort = "Das Passwort muss mindestens 10 Zeichen lang sein.";
constexpr std::string_view kNotAuthentic = "Passwort falsch oder verschlüsselte Daten beschädigt.";

// The error text, or the answer: for an envelope only its format tag, for other texts the text.
std::string answer_text(const core::Result<Json>& answer) {
    // Errors come back bare and answers with a prefix, so an answer that happens to read like an
    // error text does not match it.
    if (!answer) {
        return answer.error();
    }
    // A null answer becomes "answer: null", which the state read in the last test expects.
    if (!answer->is_string()) {
        return "answer: " + answer->dump();
    }
    const std::string& text = answer->get_ref<const std::string&>();
    // The exact start write_envelope() gives an envelope, line break and indentation included. The
    // tag runs from there to the next quotation mark, which keeps an envelope of about 280 MB out
    // of the expectations and failure messages.
    const std::string format = "{\n  \"format\": \"";
    if (text.starts_with(format)) {
        return "envelope: " +
               text.substr(format.size(), text.find('"', format.size()) - format.size());
    }
    return "answer: " + text;
}

// The arguments with the payload as their one text, added last: an object that grows copies the
// members it holds, and a payload of 200 MiB copied again and again would make the test crawl.
Json with_payload(Json args, std::string payload) {
    args["texts"] = Json::array();
    args["texts"].push_back(std::move(payload));
    return args;
}

Json encrypt_backup_args(std::string payload, const std::string& password) {
    return with_payload({{"password", password},
                         {"appVersion", "3.5.9"},
                         {"createdAt", "2026-12-17T20:15:00.000Z"}},
                        std::move(payload));
}

Json encrypt_portable_args(std::string payload, const std::string& password,
                           const std::string& content_type = "profile") {
    return with_payload({{"password", password},
                         {"contentType", content_type},
                         {"appVersion", "3.5.9"},
                         {"createdAt", "2026-12-17T20:15:00.000Z"}},
                        std::move(payload));
}

Json decrypt_backup_args(std::string envelope, const std::string& password) {
    return with_payload({{"password", password}}, std::move(envelope));
}

Json decrypt_portable_args(std::string envelope, const std::string& password,
                           const std::string& content_type = "profile") {
    return with_payload({{"password", password}, {"contentType", content_type}},
                        std::move(envelope));
}

// The caps are repeated as numbers, because file_commands.cpp keeps its constants in an unnamed
// namespace. A cap changed there has to be changed here and in the test of the check order below.
struct CapCase {
    const char* command;
    std::size_t cap;
    // A function rather than finished arguments, so that a payload of up to 293,601,281 bytes is
    // built only for its own call and the payloads of all cases never lie in memory together.
    std::function<Json(std::string payload)> args;
    // What a text of exactly the cap gets: the start of an envelope, or the error that a
    // text which passed the cap meets next.
    std::string at_cap;
    std::string_view over_cap;
};

TEST(FileCommands, AcceptEachCapExactlyAndRefuseOneByteMore) {
    testing::CommandHarness harness;
    const std::vector<CapCase> cases{
        {"encrypt_database_backup", 209'715'200,
         [](std::string payload) { return encrypt_backup_args(std::move(payload), kPassword); },
         "envelope: zanto-encrypted-backup", "Die Sicherung ist für die Verschlüsselung zu groß."},
        {"decrypt_database_backup", 293'601'280,
         [](std::string payload) { return decrypt_backup_args(std::move(payload), kPassword); },
         "Die verschlüsselte Sicherungsdatei ist ungültig.",
         "Die verschlüsselte Sicherung ist zu groß."},
        {"encrypt_portable_file", 8'388'608,
         [](std::string payload) { return encrypt_portable_args(std::move(payload), kPassword); },
         "envelope: zanto-encrypted-portable",
         "Die Einzeldatei ist für die Verschlüsselung zu groß."},
        {"decrypt_portable_file", 12'582'912,
         [](std::string payload) { return decrypt_portable_args(std::move(payload), kPassword); },
         "Die verschlüsselte portable Datei ist ungültig.",
         "Die verschlüsselte Einzeldatei ist zu groß."},
    };
    // Both sides of the limit, since within() refuses only a size greater than the cap: for a
    // portable payload 8,388,608 bytes pass and 8,388,609 do not.
    for (const CapCase& test : cases) {
        // Spaces: a payload to seal, or an envelope text that is all white space.
        EXPECT_EQ(answer_text(harness.call(test.command, test.args(std::string(test.cap, ' ')))),
                  test.at_cap)
            << test.command;
        // Refused before run_envelope_job() is reached, so this half of the case derives no key.
        EXPECT_EQ(
            answer_text(harness.call(test.command, test.args(std::string(test.cap + 1, ' ')))),
            test.over_cap)
            << test.command;
    }
}

// Each case breaks two rules at once, with a text one byte over the cap and a password its command
// refuses. The answer therefore shows which check ran first, and a command that called within()
// before the password check would fail here.
TEST(FileCommands, CheckThePasswordBeforeTheSize) {
    testing::CommandHarness harness;
    // Nine characters, one fewer than a new password needs.
    const std::string nine = "neun Zch.";
    struct Case {
        const char* command;
        Json args;
        std::string_view expected;
    };
    // The decrypting commands get an empty password instead, because their rule has no minimum of
    // ten: nine characters would pass it, and the size error would be the answer.
    const std::vector<Case> cases{
        {"encrypt_database_backup", encrypt_backup_args(std::string(209'715'201, ' '), nine),
         kTooShort},
        {"encrypt_portable_file", encrypt_portable_args(std::string(8'388'609, ' '), nine),
         kTooShort},
        {"decrypt_database_backup", decrypt_backup_args(std::string(293'601'281, ' '), ""),
         kInvalidPassword},
        {"decrypt_portable_file", decrypt_portable_args(std::string(12'582'913, ' '), ""),
         kInvalidPassword},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(answer_text(harness.call(test.command, test.args)), test.expected)
            << test.command;
    }
}

// Sets the two password rules side by side. A new password is measured in characters at the lower
// end and in bytes at the upper one, where 257 are too many. A password entered for opening may be
// a single character, which then fails only at the seal, while 1025 bytes are refused outright.
TEST(FileCommands, ApplyTheNewPasswordRuleToEncryptingAndOnlyALengthToDecrypting) {
    testing::CommandHarness harness;
    // Ten letters of two UTF-8 bytes each: exactly the fewest characters allowed, and far below
    // the limit of 256 bytes.
    const std::string twenty_bytes = "ääääääääää";
    const std::string envelope = testing::protection_fixture_text("profile-envelope.json");
    struct Case {
        const char* command;
        Json args;
        std::string expected;
    };
    // The profile envelope also serves the backup command with the overlong password: the password
    // check comes before the envelope is read, so its kind does not matter there. With the right
    // password but "lore" as the expected type, the answer is a message of its own and not the one
    // for a wrong password.
    const std::vector<Case> cases{
        {"encrypt_portable_file", encrypt_portable_args("{}", twenty_bytes),
         "envelope: zanto-encrypted-portable"},
        {"encrypt_database_backup", encrypt_backup_args("{}", std::string(257, 'a')),
         "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein."},
        {"encrypt_portable_file", encrypt_portable_args("{}", std::string(257, 'a')),
         "Das Passwort darf höchstens 256 UTF-8-Bytes lang sein."},
        {"decrypt_portable_file", decrypt_portable_args(envelope, std::string(1025, 'a')),
         std::string(kInvalidPassword)},
        {"decrypt_database_backup", decrypt_backup_args(envelope, std::string(1025, 'a')),
         std::string(kInvalidPassword)},
        {"decrypt_portable_file", decrypt_portable_args(envelope, "a"), std::string(kNotAuthentic)},
        {"decrypt_portable_file",
         decrypt_portable_args(envelope, testing::envelope_fixtures().at("password")),
         "answer: " + testing::envelope_fixtures().at("payload").get<std::string>()},
        {"decrypt_portable_file",
         decrypt_portable_args(envelope, testing::envelope_fixtures().at("password"), "lore"),
         "Die verschlüsselte Datei besitzt nicht den erwarteten Inhaltstyp."},
        {"encrypt_portable_file", encrypt_portable_args("{}", kPassword, "character"),
         std::string(kInvalidPortableType)},
    };
    for (const Case& test : cases) {
        // Several cases share a command, so the start of the arguments is printed to tell them
        // apart.
        EXPECT_EQ(answer_text(harness.call(test.command, test.args)), test.expected)
            << test.command << " " << test.args.dump().substr(0, 80);
    }
}

// Each command asks for `texts` before its other arguments, and decodes all of them before it
// checks a password or a size. A malformed text is therefore the first thing reported, in the
// command layer's own wording.
TEST(FileCommands, LeaveMalformedArgumentsToTheCommandLayer) {
    testing::CommandHarness harness;
    Json missing = encrypt_backup_args("{}", kPassword);
    missing.erase("texts");
    EXPECT_EQ(answer_text(harness.call("encrypt_database_backup", missing)),
              "invalid args `texts` for command `encrypt_database_backup`: command "
              "encrypt_database_backup missing required key texts");
    // Three things are wrong here: the text is the number 7, the password is empty and the content
    // type is a number. Only the first is reported, since payload_text() fails before the others
    // are looked at.
    EXPECT_EQ(answer_text(harness.call(
                  "decrypt_portable_file",
                  Json{{"texts", Json::array({7})}, {"password", ""}, {"contentType", 1}})),
              "invalid args `texts` for command `decrypt_portable_file`: invalid type: integer "
              "`7`, expected a string");
    // This command moves its text out through taken_payload_text() instead of viewing it, and has
    // to report a wrong count in the same way as the others.
    EXPECT_EQ(answer_text(harness.call("decrypt_database_backup",
                                       Json{{"texts", Json::array({"a", "b"})}, {"password", ""}})),
              "invalid args `texts` for command `decrypt_database_backup`: invalid length 2, "
              "expected one text");
}

TEST(FileCommands, RoundTripAPortableFile) {
    testing::CommandHarness harness;
    const std::string profile = R"({"kind":"character","name":"Lena","note":"Grüße \u2028"})";
    const auto envelope =
        harness.call("encrypt_portable_file", encrypt_portable_args(profile, kPassword));
    ASSERT_TRUE(envelope) << envelope.error();
    EXPECT_EQ(*harness.call("decrypt_portable_file",
                            decrypt_portable_args(envelope->get<std::string>(), kPassword)),
              Json(profile));
}

// Calls run_envelope_job() directly, because a command's password buffer cannot be reached through
// the dispatcher. The three operations take its three ways out: a value, a returned error and an
// exception, of which only the last gets the "Abgebrochen: " lead.
TEST(FileCommands, WipeThePasswordBufferWhateverTheOutcome) {
    const auto all_zero = [](const SecretBytes& bytes) {
        return std::all_of(bytes.data(), bytes.data() + bytes.capacity(),
                           [](unsigned char byte) { return byte == 0; });
    };
    struct Case {
        const char* name;
        std::function<core::Result<std::string>()> operation;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"success", [] { return core::Result<std::string>("geöffnet"); }, "answer: geöffnet"},
        {"failure", [] { return core::Result<std::string>(core::fail("kaputt")); }, "kaputt"},
        {"broken off",
         []() -> core::Result<std::string> { throw std::runtime_error("kein Speicher"); },
         "Abgebrochen: kein Speicher"},
    };
    for (const Case& test : cases) {
        SecretBytes password = secret_bytes_of("ein langes Passwort");
        // Leaves at least 64 bytes of room behind the 19 of the password. They are filled with 'x'
        // next, so a wipe that stopped at the password's own length would leave something to find.
        password.reserve(password.size() + 64);
        std::fill(password.data() + password.size(), password.data() + password.capacity(), 'x');
        EXPECT_EQ(answer_text(run_envelope_job(password, "Abgebrochen: ", test.operation)),
                  test.expected)
            << test.name;
        // An emptied buffer can still hold its old bytes in the memory it keeps, so being empty
        // and being zeroed are checked separately.
        EXPECT_TRUE(password.empty()) << test.name;
        EXPECT_TRUE(all_zero(password)) << test.name;
    }
}

TEST(FileCommands, RunWhileATaskHoldsTheOperationLock) {
    testing::CommandHarness harness;
    const std::string envelope = testing::protection_fixture_text("backup-envelope.json");
    const std::string password = testing::envelope_fixtures().at("password");
    // Held to the end of the test. It is declared after the harness and so released before the
    // harness is destroyed, which lets the waiting write go on.
    const auto held = harness.state().op_lock.lock();
    // A state write now waits for the lock; the two decryptions must not.
    auto write = harness.call_async("save_state", Json{{"key", "k"}, {"value", "v"}});
    auto first =
        harness.call_async("decrypt_database_backup", decrypt_backup_args(envelope, password));
    auto second =
        harness.call_async("decrypt_database_backup", decrypt_backup_args(envelope, password));
    for (auto* answer : {&first, &second}) {
        // Ten minutes is only a bound for a call that hangs, as it would if a decryption waited
        // for the lock held above.
        ASSERT_EQ(answer->wait_for(std::chrono::minutes(10)), std::future_status::ready);
        EXPECT_EQ(answer_text(answer->get()),
                  "answer: " + testing::envelope_fixtures().at("payload").get<std::string>());
    }
    // A wait of zero seconds only asks whether there is an answer. That the write still has none
    // shows that the lock was in force the whole time the decryptions ran; without this check they
    // could have passed with a lock that held nothing back.
    EXPECT_EQ(write.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
}

// A dispatcher whose task pool has one thread: a file command that held a task thread would
// keep every state read waiting.
struct OneTaskThread {
    // Has its own table, pools and dispatcher but works on the harness's state, so the harness
    // must outlive it.
    explicit OneTaskThread(testing::CommandHarness& harness) : state(harness.state()) {
        // The members are built before this body runs, so the dispatcher was set up over a table
        // that was still empty; it is filled here, before the first call.
        app::register_all_commands(table, {harness.url_opener(), nullptr},
                                   platform::this_machine());
    }

    std::future<core::Result<Json>> call_async(const std::string& name, Json args) {
        // The answer may arrive after this function has returned, so the callback shares ownership
        // of the promise. The shared pointer also keeps the lambda copyable, which a promise held
        // by value would not.
        auto answer = std::make_shared<std::promise<core::Result<Json>>>();
        auto future = answer->get_future();
        dispatcher.dispatch(
            name, core::ParsedJson(std::move(args)),
            [answer](core::Result<Json> result) { answer->set_value(std::move(result)); });
        return future;
    }

    app::AppState& state;
    core::CommandTable table;
    core::SerialLane sync_lane;
    core::TaskPool task_pool{1};
    core::BlockingPool blocking_pool;
    // Built from the members above it and therefore declared last: members are constructed in the
    // order of their declaration and destroyed in reverse, so the dispatcher goes away before the
    // pools and the table.
    core::Dispatcher dispatcher{table, state, sync_lane, task_pool, blocking_pool};
};

// Starts four decryptions and only then a state read. On the single task thread the read would
// have to queue behind them; that it finishes while all four are still running shows that they
// occupy the blocking pool instead.
TEST(FileCommands, LeaveTheTaskThreadsToStateReads) {
    testing::CommandHarness harness;
    OneTaskThread host(harness);
    const std::string password = testing::envelope_fixtures().at("password");
    // The largest iteration count keeps each decryption busy far longer than a read takes.
    EnvelopeSeal seal;
    // Opening has to repeat the key derivation with the count the file names, so a costly seal
    // makes for a costly decryption.
    seal.iterations = kMostEnvelopeIterations;
    // Sealed directly, since the encrypting command has no argument for the iteration count.
    // "jetzt" is no timestamp, yet the decryptions below succeed, so opening does not depend on
    // one.
    const auto slow =
        seal_envelope(EnvelopeKind::backup(), {"{}", "3.5.9", "jetzt"}, bytes_of(password), seal);
    ASSERT_TRUE(slow) << slow.error();

    std::vector<std::future<core::Result<Json>>> decryptions;
    for (int index = 0; index < 4; ++index) {
        decryptions.push_back(
            host.call_async("decrypt_database_backup", decrypt_backup_args(*slow, password)));
    }
    auto read = host.call_async("get_state", Json{{"key", "holma_rp_chats"}});
    ASSERT_EQ(read.wait_for(std::chrono::minutes(10)), std::future_status::ready);
    EXPECT_EQ(answer_text(read.get()), "answer: null");
    // The proof itself: had one of them finished by now, the read might merely have waited its
    // turn. It relies on each decryption taking longer than the read.
    for (auto& decryption : decryptions) {
        EXPECT_EQ(decryption.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    }
    // Waiting for all four also ends their work before the host and the harness are destroyed, and
    // shows that the busy pool still gave each call its right answer.
    for (auto& decryption : decryptions) {
        ASSERT_EQ(decryption.wait_for(std::chrono::minutes(10)), std::future_status::ready);
        EXPECT_EQ(answer_text(decryption.get()), "answer: {}");
    }
}

}  // namespace
}  // namespace zanto::protection
