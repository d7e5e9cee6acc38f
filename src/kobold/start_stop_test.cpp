/*
 * Runs the start and stop commands against real processes: a fake KoboldCpp that records each of
 * its runs and spawns a helper. Commands go through the harness, and the tests then read the
 * recorded runs and look at process ids to see what was started or ended. Processes spawned
 * directly by the fixture are unknown to the application and play leftovers or unrelated programs.
 * Records appear a moment after a start, so the tests wait for them before using an id.
 */
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "command_harness.h"
#include "kobold/stop_kobold.h"
#include "kobold/testing/fake_kobold.h"
#include "kobold/testing/gguf_writer.h"
#include "platform/spawn.h"
#include "platform/testing/process_watch.h"

namespace zanto::kobold {
namespace {

using core::Json;
using platform::testing::group_ends_soon;
using platform::testing::is_running;

// Starts and stops the fake KoboldCpp through the real dispatcher.
class StartStopTest : public ::testing::Test {
protected:
    // The fake gets a helper process, so the tests can tell whether a stop ends the whole group or
    // the server alone. The space in the model's name checks that it stays one argument.
    StartStopTest() {
        kobold_ = testing::place_fake_kobold(folder() / "kobold", "koboldcpp-linux-x64",
                                             {{"spawn_helper", true}});
        std::filesystem::create_directory(folder() / "models");
        testing::GgufWriter model(folder() / "models/Nemo 12B.gguf");
        model.header(3, 1).string_entry("tokenizer.chat_template", "{{ messages }}");
        model.finish();
    }

    // Ends what the application started first, then the processes the fixture spawned itself, so
    // no process outlives its test even when an expectation failed.
    ~StartStopTest() override {
        clean_up_on_exit(harness_.state());
        // With their groups: a leftover server's helper would outlive the server.
        for (platform::ChildProcess& process : strangers_) {
            process.signal_group(SIGKILL);
            // The wait is limited, so a process that does not end cannot block the test run
            // forever.
            process.wait_for_exit(std::chrono::seconds(30));
            (void)process.try_exit_code();
        }
    }

    // Canonical, so that it matches the paths the application reports after resolving folder
    // links.
    std::filesystem::path folder() const { return std::filesystem::canonical(folder_.path()); }
    std::filesystem::path model() const { return folder() / "models/Nemo 12B.gguf"; }

    // Arguments of a valid start on the CPU; the given options replace the defaults key by key.
    Json start_args(const std::filesystem::path& kobold, Json options = Json::object()) const {
        Json launch = {{"backend", "cpu"}, {"compatibility", "normal"}};
        launch.update(options);
        return {{"koboldPath", kobold.string()},
                {"modelPath", model().string()},
                {"contextSize", 8192},
                {"launchOptions", launch}};
    }

    // Gives the answer as JSON text, or the bare error text. A text answer therefore carries
    // quotation marks and an error does not, which keeps the two apart in comparisons.
    std::string answer_of(const std::string& command, const Json& args) {
        const auto answer = harness_.call(command, args);
        return answer ? answer->dump() : answer.error();
    }

    // The last run of a copy that was started as a server, not asked for --help or --version.
    nlohmann::json last_server_run(const std::filesystem::path& kobold) const {
        // Later records overwrite earlier ones, so the last server run wins. It stays null when
        // there is none, which tests use as proof that nothing was started.
        nlohmann::json found;
        for (const auto& run : testing::fake_kobold_runs(kobold)) {
            if (!run["model_path"].get<std::string>().empty()) {
                found = run;
            }
        }
        return found;
    }

    // The server run that a start produced; the fake records itself a moment after it starts.
    nlohmann::json started_run(const std::filesystem::path& kobold,
                               const nlohmann::json& earlier = nullptr) const {
        nlohmann::json run;
        // Passing the record of a previous run as `earlier` keeps it from being taken for the new
        // one. When the time runs out, the last record read is returned.
        platform::testing::eventually([&] {
            run = last_server_run(kobold);
            return !run.is_null() && run != earlier;
        });
        return run;
    }

    // Another process of `executable`, not started by the application.
    pid_t start_stranger(const std::filesystem::path& executable,
                         std::vector<std::string> arguments) {
        // Spawned around the dispatcher, so the application state holds no trace of it.
        auto process = platform::spawn_process({.executable = executable,
                                                .arguments = std::move(arguments),
                                                .working_directory = std::nullopt,
                                                .standard_output = std::nullopt,
                                                .standard_error = std::nullopt});
        EXPECT_TRUE(process) << process.error();
        // Kept by the fixture, whose destructor ends it; callers get only the id.
        strangers_.push_back(std::move(process).value());
        return strangers_.back().id();
    }

    // A process named like the fake in another folder: it must survive every stop.
    pid_t start_namesake() {
        const auto namesake = folder() / "elsewhere/koboldcpp-linux-x64";
        std::filesystem::create_directories(namesake.parent_path());
        // A copy of the sleep program under the fake's file name: the name matches and the path
        // does not.
        std::filesystem::copy_file("/bin/sleep", namesake);
        // Sleeps 600 seconds, far longer than a test needs, until the destructor ends it.
        return start_stranger(namesake, {"600"});
    }

    // A server of the same executable left from before.
    pid_t start_leftover() {
        // The model as argument makes the fake act as a server and not just answer a question
        // about itself.
        const pid_t leftover = start_stranger(kobold_, {model().string()});
        // Serving once it has recorded itself.
        EXPECT_TRUE(platform::testing::eventually([&] {
            const auto runs = testing::fake_kobold_runs(kobold_);
            return std::any_of(runs.begin(), runs.end(),
                               [&](const nlohmann::json& run) { return run["pid"] == leftover; });
        }));
        return leftover;
    }

    // Declared first, so the folder is removed after the other members are gone.
    zanto::testing::TempDir folder_;
    zanto::testing::CommandHarness harness_;
    std::filesystem::path kobold_;
    std::vector<platform::ChildProcess> strangers_;
};

// Follows one server from start to stop: the answer, the exact command line, a refused second
// start and the end of its process group.
TEST_F(StartStopTest, StartsWithTheFittedCommandLineAndStopsTheWholeGroup) {
    const Json args =
        start_args(kobold_, {{"backend", "cuda"},
                             {"gpuLayers", 35},
                             {"batchSize", 512},
                             {"chatTemplate", {{"mode", "jinja"}, {"adapterPath", ""}}}});
    const Json expected = {{"message", "KI erfolgreich mit Modell Nemo 12B.gguf gestartet."},
                           {"backend", "cuda"},
                           {"template_mode", "jinja"},
                           {"adapter_path", ""},
                           {"template_flags", {"--jinja"}},
                           {"kobold_version", "1.99.fake"}};
    EXPECT_EQ(answer_of("start_kobold", args), expected.dump());
    const auto run = started_run(kobold_);
    // The order counts, with the model directly after the program. The 35 layers and the batch
    // size of 512 come from the options above, 8192 from the default arguments.
    const nlohmann::json argv = {kobold_.string(),
                                 model().string(),
                                 "--usecuda",
                                 "--gpulayers",
                                 "35",
                                 "--blasbatchsize",
                                 "512",
                                 "--contextsize",
                                 "8192",
                                 "--skiplauncher",
                                 "--jinja"};
    EXPECT_EQ(run["argv"], argv);
    EXPECT_EQ(run["cwd"], kobold_.parent_path().string());
    EXPECT_EQ(run["pgid"], run["pid"]) << "the server leads a process group of its own";
    // Both ids are read while the server runs, because they are needed after it has ended.
    const pid_t group = run["pgid"];
    const pid_t helper = run["helper_pid"];
    EXPECT_TRUE(is_running(helper));

    EXPECT_EQ(answer_of("start_kobold", args), "Es läuft bereits ein KI-Modell!");
    EXPECT_TRUE(is_running(group)) << "a refused start leaves the running server alone";

    // No path is given, so the tracked process alone tells what to stop.
    EXPECT_EQ(answer_of("stop_kobold", {{"koboldPath", nullptr}}), R"("KI gestoppt.")");
    EXPECT_TRUE(group_ends_soon(group));
    // The helper is a separate process that would live on if only the server were signalled.
    EXPECT_FALSE(is_running(helper));
    // The first stop has emptied the slot, so a second one finds nothing and says so without
    // failing.
    EXPECT_EQ(answer_of("stop_kobold", Json::object()), R"("Keine laufende KI gefunden.")");
}

// A tracked server that died must not block the next start. The second start also uses an adapter
// file, to cover the manual mode through the dispatcher.
TEST_F(StartStopTest, ForgetsAServerThatEndedByItselfAndStartsAgain) {
    ASSERT_EQ(harness_.call("start_kobold", start_args(kobold_))->at("backend"), "cpu");
    const auto first_run = started_run(kobold_);
    // The negative id in the kill call addresses the whole group, so the helper ends too. Waiting
    // for the group keeps the next start from finding the old server still alive.
    const pid_t first = first_run["pid"];
    ::kill(-first, SIGKILL);
    ASSERT_TRUE(group_ends_soon(first));

    const std::string adapter = (folder() / "kobold/kcpp_adapters/ChatML.json").string();
    testing::write_file(adapter, R"({"user_start": "<|im_start|>user"})");
    // The blank before the adapter path must be trimmed away in the answer and in the flags.
    const auto second = harness_.call(
        "start_kobold",
        start_args(kobold_,
                   {{"chatTemplate", {{"mode", "manual"}, {"adapterPath", " " + adapter}}}}));
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ((*second)["adapter_path"], adapter);
    EXPECT_EQ((*second)["template_flags"], Json({"--chatcompletionsadapter", adapter}));
    // The first record is passed along, so this waits for a second one instead of finding the old
    // run again.
    EXPECT_NE(started_run(kobold_, first_run)["pid"], first);
}

// The link's own name has to reach both the message and the command line, not the name of the file
// it points to.
TEST_F(StartStopTest, NamesTheModelByTheFileTheUserChoseEvenWhenItIsALink) {
    const auto chosen = folder() / "models/Chosen.gguf";
    std::filesystem::create_symlink(model(), chosen);
    Json args = start_args(kobold_);
    args["modelPath"] = chosen.string();
    EXPECT_EQ(harness_.call("start_kobold", args)->at("message"),
              "KI erfolgreich mit Modell Chosen.gguf gestartet.");
    EXPECT_EQ(started_run(kobold_)["model_path"], chosen.string());
}

// Fixes an order inside start_kobold: the running check comes before the command line is built,
// and missing support for GPU layers is found only while building it.
TEST_F(StartStopTest, ChecksTheRunningServerBeforeTheGpuLayerSupport) {
    ASSERT_TRUE(harness_.call("start_kobold", start_args(kobold_)));
    // The help text lacks the option for GPU layers but names both backends, so planning succeeds
    // and the failure comes later.
    const auto no_layers = testing::place_fake_kobold(
        folder() / "kobold", "koboldcpp-old", {{"help", "--contextsize --usecuda --usecpu"}});
    EXPECT_EQ(answer_of("start_kobold", start_args(no_layers, {{"backend", "cuda"}})),
              "Es läuft bereits ein KI-Modell!");
    // With the server gone, the same request gets past the running check and meets the second
    // message.
    ASSERT_EQ(answer_of("stop_kobold", Json::object()), R"("KI gestoppt.")");
    EXPECT_EQ(answer_of("start_kobold", start_args(no_layers, {{"backend", "cuda"}})),
              "Diese KoboldCpp-Version unterstützt keine GPU-Layer. Bitte aktualisiere KoboldCpp.");
    EXPECT_TRUE(last_server_run(no_layers).is_null()) << "nothing was started";
}

// Leftovers are matched by the executable's path, not by its file name: the namesake has the same
// name in another folder and must survive.
TEST_F(StartStopTest, StopEndsLeftoversOfTheGivenExecutableOnly) {
    const pid_t namesake = start_namesake();
    const pid_t leftover = start_leftover();
    // The application has started nothing in this test, so the answer is due to the leftover
    // alone. The blanks around the path are to be trimmed.
    EXPECT_EQ(answer_of("stop_kobold", {{"koboldPath", "  " + kobold_.string() + " "}}),
              R"("KI gestoppt.")");
    EXPECT_TRUE(platform::testing::ends_soon(leftover));
    EXPECT_TRUE(is_running(namesake));
    // The namesake still runs, yet it does not count as a server of this executable.
    EXPECT_EQ(answer_of("stop_kobold", {{"koboldPath", kobold_.string()}}),
              R"("Keine laufende KI gefunden.")");
}

// Leaving the application ends the tracked server and other processes of the same executable, and
// spares the namesake.
TEST_F(StartStopTest, ExitCleanUpEndsTheServerAndLeftoversOfItsExecutable) {
    ASSERT_TRUE(harness_.call("start_kobold", start_args(kobold_)));
    // Read before the leftover starts, since the leftover records itself as a server run too and
    // would then be the last one.
    const pid_t group = started_run(kobold_)["pgid"];
    const pid_t namesake = start_namesake();
    const pid_t leftover = start_leftover();

    // The destructor calls this once more, so a repeated call has to be harmless.
    clean_up_on_exit(harness_.state());
    EXPECT_TRUE(group_ends_soon(group));
    EXPECT_TRUE(platform::testing::ends_soon(leftover));
    EXPECT_TRUE(is_running(namesake));
}

// After a stop nothing is left for the exit to clean up: a process of the same executable that
// begins later is not ended.
TEST_F(StartStopTest, ExitCleanUpAfterAStopEndsNothing) {
    ASSERT_TRUE(harness_.call("start_kobold", start_args(kobold_)));
    ASSERT_EQ(answer_of("stop_kobold", Json::object()), R"("KI gestoppt.")");
    // Started after the stop, which would otherwise be free to end it as well.
    const pid_t leftover = start_leftover();
    clean_up_on_exit(harness_.state());
    EXPECT_TRUE(is_running(leftover));
}

// When a holder fails with the lock in its hands, start and stop both refuse, because the slot may
// no longer tell what runs.
TEST_F(StartStopTest, RefusesToActOnAProcessSlotAHolderLeftHalfChanged) {
    // The exception destroys the guard while it unwinds, and from then on locking this slot fails.
    try {
        const auto held = harness_.state().kobold_child.lock();
        throw std::runtime_error("a holder fails");
    } catch (const std::runtime_error&) {
    }
    const std::string unreadable = "Der KoboldCpp-Prozessstatus konnte nicht gelesen werden.";
    EXPECT_EQ(answer_of("start_kobold", start_args(kobold_)), unreadable);
    // Planning comes before the lock and has asked the fake for its help text, but no run as a
    // server followed.
    EXPECT_TRUE(last_server_run(kobold_).is_null());
    EXPECT_EQ(answer_of("stop_kobold", Json::object()), unreadable);
}

// Losing the remembered path is less serious than losing the process slot: the start succeeds, and
// the stop still ends the tracked server.
TEST_F(StartStopTest, StartsEvenWhenTheExecutablePathCannotBeRemembered) {
    // The same failure as in the test above, now on the slot of the executable's path.
    try {
        const auto held = harness_.state().kobold_exe_path.lock();
        throw std::runtime_error("a holder fails");
    } catch (const std::runtime_error&) {
    }
    ASSERT_TRUE(harness_.call("start_kobold", start_args(kobold_)));
    const pid_t leftover = start_leftover();
    // No path is passed, and none could be remembered, so only the tracked server is ended.
    EXPECT_EQ(answer_of("stop_kobold", Json::object()), R"("KI gestoppt.")");
    EXPECT_TRUE(is_running(leftover)) << "without a remembered path no leftover is looked for";
}

}  // namespace
}  // namespace zanto::kobold
