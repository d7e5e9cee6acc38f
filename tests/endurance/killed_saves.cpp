// Kills zanto-invoke with SIGKILL at a random moment while it saves a 10 MB batch over a store
// of 43 known values, then proves that nothing was lost or mixed: the database passes SQLite's
// integrity check, a fresh start opens it normally, and every key holds either its old or its
// new value, all keys agreeing. Run by `make endurance`, once on a plain and once on a protected
// store.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "invoke_child.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using zanto::endurance::InvokeChild;

namespace {

// Seven named setting keys and 36 numbered record keys make up this count. The number 43 is also
// written out in the messages of make_template and check_after_kill, so a change here must reach
// those too.
constexpr std::size_t kKeyCount = 43;
// Divided among the keys this gives 10485760 / 43 = 243854 bytes for each new value, rounded down.
// The JSON request is somewhat longer than the values alone.
constexpr std::size_t kBatchBytes = 10 * 1024 * 1024;
// Applies to each answer separately, so check_after_kill may wait this long for every key it
// reads.
constexpr auto kAnswerLimit = std::chrono::minutes(2);
constexpr const char* kPassword = "endurance-password";

struct Options {
    fs::path invoke;
    int trials = 200;
    bool protected_store = false;
    // Drawn afresh unless --seed is given, and printed in the summary. Repeating a seed repeats
    // the random sequence, but the delays also scale with the save time measured in that run.
    unsigned seed = std::random_device{}();
};

// The seven plain setting keys and protected keys for the rest, as the web UI's state mixes them.
std::vector<std::string> state_keys() {
    std::vector<std::string> keys = {"setting_font",
                                     "setting_accent",
                                     "setting_language",
                                     "setting_ui_scale",
                                     "setting_light_mode",
                                     "setting_fullscreen",
                                     "setting_security_offer_seen"};
    // The index goes on from the seven names above, so these keys run from holma_rp_record_7 to
    // holma_rp_record_42.
    for (std::size_t index = keys.size(); index < kKeyCount; ++index) {
        keys.push_back("holma_rp_record_" + std::to_string(index));
    }
    return keys;
}

// A value that names its generation and key, padded with varied letters to `size` bytes.
std::string value_of(const std::string& generation, const std::string& key, std::size_t size) {
    std::string value = generation + ":" + key + ":";
    // Seeding from the prefix makes the padding a pure function of generation and key, so
    // check_after_kill can build the expected value again instead of storing it. The hash only has
    // to be stable within one run.
    std::minstd_rand letters(static_cast<unsigned>(std::hash<std::string>{}(value)));
    // The prefix counts towards the size; a size shorter than the prefix would return the prefix
    // uncut.
    while (value.size() < size) {
        value.push_back(static_cast<char>('a' + letters() % 26));
    }
    return value;
}

std::string request(const std::string& command, Json args) {
    return Json{{"cmd", command}, {"args", std::move(args)}}.dump();
}

std::string batch_request(const std::vector<std::string>& keys, const std::string& generation,
                          std::size_t value_size) {
    Json entries = Json::array();
    for (const auto& key : keys) {
        entries.push_back({{"key", key}, {"value", value_of(generation, key, value_size)}});
    }
    return request("save_state_batch", {{"entries", std::move(entries)}});
}

bool answered_ok(const std::optional<std::string>& line) {
    if (!line) {
        return false;
    }
    // With exceptions switched off, a line that is not JSON parses to a discarded value, which is
    // no object and so counts as a failure. Only the presence of "ok" matters here, not what it
    // holds.
    const Json answer = Json::parse(*line, nullptr, false);
    return answer.is_object() && answer.contains("ok");
}

// The batches are built from keys by default initializers, which run in declaration order, so keys
// must stay above them. Both requests are built once and reused, which keeps their construction
// out of the timed saves. The Options object is held by reference and must outlive the store.
struct Store {
    const Options& options;
    std::vector<std::string> keys = state_keys();
    std::string old_batch = batch_request(keys, "old", 1024);
    std::string new_batch = batch_request(keys, "new", kBatchBytes / kKeyCount);

    // Opens the store as the product does after a start: unlocked when it is protected.
    bool open(InvokeChild& child) const {
        return !options.protected_store ||
               (child.send(request("unlock_data_protection", {{"password", kPassword}})) &&
                answered_ok(child.answer(kAnswerLimit)));
    }
};

// Returns an empty string on success, otherwise what went wrong. Protection is configured before
// the first save, so the old values are written to a store that is already protected.
std::string make_template(const Store& store, const fs::path& folder) {
    InvokeChild child(store.options.invoke, folder);
    if (store.options.protected_store &&
        !(child.send(request("configure_data_protection", {{"password", kPassword}})) &&
          answered_ok(child.answer(kAnswerLimit)))) {
        return "protection could not be set up";
    }
    if (!child.send(store.old_batch) || !answered_ok(child.answer(kAnswerLimit))) {
        return "the 43 old values could not be saved";
    }
    // Waits for the process to end, so that it no longer has the database open when main copies
    // the file for the trials.
    child.finish();
    return "";
}

// Sets rows only when the database opens, so the caller must start it at zero.
std::string integrity_of(const fs::path& database, std::size_t& rows) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        // Only the first row is read: an intact database gives the single row "ok", a damaged one
        // its first problem. If preparing failed, the statement is null, stepping it yields no row
        // and the error message is taken. The text is copied into result before finalizing frees
        // it.
        result = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_prepare_v2(db, "SELECT count(*) FROM app_state", -1, &statement, nullptr);
        rows = sqlite3_step(statement) == SQLITE_ROW
                   ? static_cast<std::size_t>(sqlite3_column_int64(statement, 0))
                   : 0;
        sqlite3_finalize(statement);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then; closing a
    // null handle does nothing.
    sqlite3_close(db);
    return result;
}

// "old" or "new" when every key holds that generation's value, else what is wrong.
std::string check_after_kill(const Store& store, const fs::path& folder) {
    std::string generation;
    {
        // The scope ends this process before the database file is inspected directly. Starting it
        // first lets the program do its own recovery, which the read-only connection in
        // integrity_of could not write back.
        InvokeChild child(store.options.invoke, folder);
        if (!store.open(child)) {
            return "a fresh start could not open the store";
        }
        for (const auto& key : store.keys) {
            const auto line = child.send(request("get_state", {{"key", key}}))
                                  ? child.answer(kAnswerLimit)
                                  : std::nullopt;
            // A missing answer becomes JSON null and a garbled one a discarded value, so the check
            // below catches both, as well as an "ok" that is not a string.
            const Json answer = line ? Json::parse(*line, nullptr, false) : Json();
            if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_string()) {
                return "reading " + key + " answered " + line.value_or("nothing");
            }
            const auto value = answer["ok"].get<std::string>();
            // The whole value is compared, not just its prefix, so a truncated value or one mixed
            // from both generations counts as neither.
            const std::string found = value == value_of("old", key, 1024) ? "old"
                                      : value == value_of("new", key, kBatchBytes / kKeyCount)
                                          ? "new"
                                          : "neither old nor new";
            // The first key sets the generation and the others must match it. If the first holds
            // "new" and a later one "old", the result is that the later key holds old while others
            // hold new.
            if (found == "neither old nor new" || (!generation.empty() && found != generation)) {
                return key + " holds " + found + " while others hold " +
                       (generation.empty() ? found : generation);
            }
            generation = found;
        }
        child.finish();
    }
    std::size_t rows = 0;
    if (const auto integrity = integrity_of(folder / "holma_rp.db", rows); integrity != "ok") {
        return "integrity check: " + integrity;
    }
    // Every expected key has been read by now, so a differing count points to rows beyond the
    // known keys or to a failed count, which gives 0.
    if (rows != store.keys.size()) {
        return "the store holds " + std::to_string(rows) + " rows instead of 43";
    }
    return generation;
}

// One save with no kill: how long sending the batch and getting its answer takes.
Clock::duration save_time(const Store& store, const fs::path& template_db, const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(template_db, folder / "holma_rp.db");
    InvokeChild child(store.options.invoke, folder);
    store.open(child);
    // Timing starts after the process is up and the store is open, the same point from which main
    // counts the delay before a kill.
    const auto start = Clock::now();
    child.send(store.new_batch);
    child.answer(kAnswerLimit);
    const auto took = Clock::now() - start;
    child.finish();
    fs::remove_all(folder);
    return took;
}

Options parse_options(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string arg = argv[index];
        // An option that needs a value but comes last matches no branch and is rejected by name,
        // as an unknown argument is. A malformed number throws from the conversion, and main turns
        // either into the usage text.
        const bool has_value = index + 1 < argc;
        if (arg == "--invoke" && has_value) {
            options.invoke = argv[++index];
        } else if (arg == "--trials" && has_value) {
            options.trials = std::stoi(argv[++index]);
        } else if (arg == "--seed" && has_value) {
            options.seed = static_cast<unsigned>(std::stoul(argv[++index]));
        } else if (arg == "--protected") {
            options.protected_store = true;
        } else {
            throw std::invalid_argument(arg);
        }
    }
    if (options.invoke.empty()) {
        throw std::invalid_argument("--invoke is required");
    }
    return options;
}

}  // namespace

// Exit status 0 means every trial passed, 1 that the template or a trial failed, and 2 that an
// exception, such as a bad argument or a file system error, reached the handler below.
int main(int argc, char** argv) try {
    const Options options = parse_options(argc, argv);
    // A killed child closes its input; the write that follows must fail, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    const Store store{options};
    const fs::path work =
        fs::temp_directory_path() / ("zanto-endurance-" + std::to_string(::getpid()));
    // An earlier process may have had the same id, and copy_file throws when its target already
    // exists.
    fs::remove_all(work);
    if (const auto failure = make_template(store, work / "template"); !failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    const fs::path template_db = work / "template" / "holma_rp.db";
    const auto full_save = save_time(store, template_db, work / "calibration");
    // A quarter of the range lies after the answer, so finished saves are checked too.
    std::mt19937 random(options.seed);
    // For a save of 400 ms the delay is drawn from 0 to 500 ms, so about one kill in five falls
    // after the expected answer.
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(full_save).count() * 5 / 4);

    int kept_old = 0;
    int took_new = 0;
    std::vector<std::string> failures;
    const auto started = Clock::now();
    for (int trial = 0; trial < options.trials; ++trial) {
        const fs::path folder = work / ("trial-" + std::to_string(trial));
        fs::create_directories(folder);
        fs::copy_file(template_db, folder / "holma_rp.db");
        {
            InvokeChild child(options.invoke, folder);
            if (!store.open(child)) {
                failures.push_back("trial " + std::to_string(trial) + ": could not unlock");
                continue;
            }
            const auto delay = std::chrono::microseconds(moment(random));
            // Started before the send, so the delay covers the writing of the request as well as
            // the save itself.
            std::thread killer([&child, delay] {
                std::this_thread::sleep_for(delay);
                child.signal_kill();
            });
            // Both results are ignored because the kill may cut off either call. The verdict comes
            // only from what the store holds afterwards.
            child.send(store.new_batch);
            child.answer(kAnswerLimit);
            // The thread must be done before kill_now reaps the process: after reaping, the
            // process id could belong to another process, and a late signal would hit that one.
            killer.join();
            child.kill_now();
        }
        const auto outcome = check_after_kill(store, folder);
        if (outcome == "old") {
            ++kept_old;
        } else if (outcome == "new") {
            ++took_new;
        } else {
            failures.push_back("trial " + std::to_string(trial) + ": " + outcome);
        }
        // After the first failure the folders of later trials stay as well, including those that
        // pass.
        if (failures.empty()) {
            fs::remove_all(folder);
        }
    }
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    std::printf(
        "%s store: %d trials (seed %u), killed within %.0f ms of a %.0f ms save: "
        "%d kept the old values, %d hold the new ones, %zu failed; %.1f trials per minute\n",
        options.protected_store ? "protected" : "plain", options.trials, options.seed,
        std::chrono::duration<double, std::milli>(full_save).count() * 5 / 4,
        std::chrono::duration<double, std::milli>(full_save).count(), kept_old, took_new,
        failures.size(), options.trials / minutes);
    for (const auto& failure : failures) {
        std::fprintf(stderr, "%s\n", failure.c_str());
    }
    if (failures.empty()) {
        fs::remove_all(work);
    } else {
        std::fprintf(stderr, "the failed trials' stores are kept in %s\n", work.c_str());
    }
    return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr,
                 "killed_saves: %s\nusage: killed_saves --invoke PATH [--trials N] "
                 "[--protected] [--seed N]\n",
                 error.what());
    return 2;
}
