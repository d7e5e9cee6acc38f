/*
 * Runs zanto-invoke through a shell and checks the model server commands from the outside, with
 * fake KoboldCpp executables in a temporary folder. Each test lays out its executables, hands JSON
 * requests to session() and compares the answers by position, then looks at the processes left
 * alive. A decoy process from the constructor runs through each test and must survive every stop.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "kobold/testing/fake_kobold.h"
#include "kobold/testing/gguf_writer.h"
#include "platform/spawn.h"
#include "platform/testing/process_watch.h"
#include "temp_dir.h"

namespace zanto::kobold {
namespace {

using nlohmann::json;

// The model server commands through zanto-invoke, the host the web UI's browser tests drive:
// one request per line in, one answer per line out.
class KoboldInvokeTest : public ::testing::Test {
protected:
    // Prepares a small GGUF model and the decoy: a copy of /bin/sleep named koboldcpp-linux-x64 in
    // another folder, sleeping 600 seconds. The tests use a fake with the same file name, so a
    // stop that went by name instead of full path would end the decoy.
    KoboldInvokeTest() {
        std::filesystem::create_directories(folder() / "models");
        testing::GgufWriter model(model_path());
        model.header(3, 1).string_entry("tokenizer.chat_template", "{{ messages }}");
        model.finish();
        const auto namesake = folder() / "elsewhere/koboldcpp-linux-x64";
        std::filesystem::create_directories(namesake.parent_path());
        std::filesystem::copy_file("/bin/sleep", namesake);
        namesake_ = start(namesake, {"600"});
    }

    // Kills the group of each process started here, since the decoy would otherwise outlive the
    // test, and then waits for the exit before asking for its code.
    ~KoboldInvokeTest() override {
        for (platform::ChildProcess& process : started_) {
            process.signal_group(SIGKILL);
            process.wait_for_exit(std::chrono::seconds(30));
            (void)process.try_exit_code();
        }
    }

    // Canonical, because the tests compare these paths as text with what the server recorded in
    // its arguments.
    std::filesystem::path folder() const { return std::filesystem::canonical(folder_.path()); }
    std::filesystem::path model_path() const { return folder() / "models/model.gguf"; }

    pid_t start(const std::filesystem::path& executable, std::vector<std::string> arguments) {
        auto process = platform::spawn_process({.executable = executable,
                                                .arguments = std::move(arguments),
                                                .working_directory = std::nullopt,
                                                .standard_output = std::nullopt,
                                                .standard_error = std::nullopt});
        EXPECT_TRUE(process) << process.error();
        started_.push_back(std::move(process).value());
        return started_.back().id();
    }

    // Runs one zanto-invoke session and answers its answer lines. The session reads its
    // requests as they come: `after` is sent once `between` holds.
    std::vector<json> session(const std::vector<json>& requests,
                              const std::function<bool()>& between = {},
                              const std::vector<json>& after = {}) {
        const auto input = folder() / "requests.fifo";
        const auto output = folder() / "answers.jsonl";
        // A FIFO lets the test hold back the later requests while the program already works on the
        // first ones.
        EXPECT_EQ(mkfifo(input.c_str(), 0600), 0);
        const std::string command = std::string("'") + ZANTO_INVOKE_PATH + "' --data-dir '" +
                                    (folder() / "data").string() + "' < '" + input.string() +
                                    "' > '" + output.string() + "'";
        // The program runs on another thread because opening a FIFO for writing blocks until a
        // reader opens it. The lambda refers to command, which lives past finished.get().
        auto finished =
            std::async(std::launch::async, [&command] { return std::system(command.c_str()); });
        {
            // Closing this stream at the end of the block gives the program its end of input. The
            // wait for its exit must come after that.
            std::ofstream lines(input);
            for (const json& request : requests) {
                lines << request.dump() << '\n';
            }
            // Without the flush the requests could stay in the buffer and the condition would
            // never hold.
            lines.flush();
            if (between) {
                EXPECT_TRUE(platform::testing::eventually(between));
            }
            for (const json& request : after) {
                lines << request.dump() << '\n';
            }
        }
        EXPECT_EQ(finished.get(), 0);
        // mkfifo refuses an existing name, so the FIFO goes before another session in the same
        // folder.
        std::filesystem::remove(input);
        std::vector<json> answers;
        std::ifstream read(output);
        std::string line;
        while (std::getline(read, line)) {
            answers.push_back(json::parse(line));
        }
        return answers;
    }

    zanto::testing::TempDir folder_;
    std::vector<platform::ChildProcess> started_;
    pid_t namesake_ = 0;
};

// Sends four inspections and a start, then a second start and a stop once the first server has
// recorded its run. Answers 0 to 3 are thus the inspections, 4 the start, 5 the refusal and 6 the
// stop.
TEST_F(KoboldInvokeTest, InspectsStartsRefusesASecondStartAndStops) {
    const auto builds = folder() / "kobold";
    const auto standard =
        testing::place_fake_kobold(builds, "koboldcpp-linux-x64", {{"spawn_helper", true}});
    testing::place_fake_kobold(builds, "koboldcpp-linux-x64-cuda1210");
    testing::place_fake_kobold(builds, "koboldcpp-linux-x64-nocuda",
                               {{"help", "--contextsize --usevulkan --usecpu --gpulayers"}});
    // This help text offers --usecublas but not --usecuda, which is the case expected to set
    // cuda_legacy_only.
    testing::place_fake_kobold(builds, "koboldcpp-linux-x64-oldpc",
                               {{"help", "--contextsize --usecublas --usecpu --gpulayers"}});
    std::vector<json> requests;
    for (const char* build : {"koboldcpp-linux-x64", "koboldcpp-linux-x64-cuda1210",
                              "koboldcpp-linux-x64-nocuda", "koboldcpp-linux-x64-oldpc"}) {
        requests.push_back(
            {{"cmd", "inspect_kobold_executable"}, {"args", {{"koboldPath", builds / build}}}});
    }
    const json start = {{"cmd", "start_kobold"},
                        {"args",
                         {{"koboldPath", standard},
                          {"modelPath", model_path()},
                          {"contextSize", 8192},
                          {"launchOptions",
                           {{"backend", "cuda"},
                            {"gpuLayers", 35},
                            {"threads", nullptr},
                            {"batchSize", 512},
                            {"compatibility", "normal"},
                            {"chatTemplate", {{"mode", "jinja"}, {"adapterPath", ""}}}}}}}};
    requests.push_back(start);
    const auto server_recorded = [&standard] {
        for (const json& run : testing::fake_kobold_runs(standard)) {
            if (!run["model_path"].get<std::string>().empty()) {
                return true;
            }
        }
        return false;
    };
    // The server records how it was started as it begins: the stop waits for that record, which
    // a stop on its heels would prevent.
    const auto answers =
        session(requests, server_recorded,
                {start, {{"cmd", "stop_kobold"}, {"args", {{"koboldPath", nullptr}}}}});
    ASSERT_EQ(answers.size(), 7U);
    const std::vector<std::pair<std::string, bool>> kinds = {
        {"standard", false}, {"standard", false}, {"nocuda", false}, {"oldpc", true}};
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const json& inspection = answers[index]["ok"];
        EXPECT_EQ(inspection["binary_kind"], kinds[index].first) << answers[index];
        EXPECT_EQ(inspection["capabilities"]["cuda_legacy_only"], kinds[index].second);
    }
    EXPECT_EQ(answers[2]["ok"]["capabilities"]["cuda"], false);
    EXPECT_EQ(answers[4]["ok"]["message"], "KI erfolgreich mit Modell model.gguf gestartet.");
    EXPECT_EQ(answers[5], json({{"error", "Es läuft bereits ein KI-Modell!"}}));
    EXPECT_EQ(answers[6], json({{"ok", "KI gestoppt."}}));

    json server;
    for (const json& run : testing::fake_kobold_runs(standard)) {
        if (!run["model_path"].get<std::string>().empty()) {
            server = run;
        }
    }
    // Threads is null and compatibility is "normal", so neither adds an argument, while gpuLayers
    // 35 becomes --gpulayers 35 and mode "jinja" becomes --jinja.
    EXPECT_EQ(server["argv"], json({standard.string(), model_path().string(), "--usecuda",
                                    "--gpulayers", "35", "--blasbatchsize", "512", "--contextsize",
                                    "8192", "--skiplauncher", "--jinja"}));
    // The helper has no reason to end but the stop: it shows the whole group was ended.
    EXPECT_TRUE(platform::testing::group_ends_soon(server["pgid"].get<pid_t>()));
    EXPECT_TRUE(platform::testing::is_running(namesake_));
}

// The leftover is started by the test, not by the session, so the stop has to find it by its
// executable path. The first request wraps that path in blanks, which must not matter, and the
// second gives no path and finds nothing to stop.
TEST_F(KoboldInvokeTest, StopEndsLeftoversOfTheExactExecutableOnly) {
    const auto kobold = testing::place_fake_kobold(folder() / "kobold", "koboldcpp-linux-x64");
    const pid_t leftover = start(kobold, {model_path().string()});
    // The recorded run shows that the fake is up before the stop looks for it.
    ASSERT_TRUE(
        platform::testing::eventually([&] { return !testing::fake_kobold_runs(kobold).empty(); }));

    const auto answers =
        session({{{"cmd", "stop_kobold"}, {"args", {{"koboldPath", " " + kobold.string() + " "}}}},
                 {{"cmd", "stop_kobold"}, {"args", json::object()}}});
    EXPECT_EQ(answers, std::vector<json>(
                           {{{"ok", "KI gestoppt."}}, {{"ok", "Keine laufende KI gefunden."}}}));
    EXPECT_TRUE(platform::testing::ends_soon(leftover));
    EXPECT_TRUE(platform::testing::is_running(namesake_));
}

}  // namespace
}  // namespace zanto::kobold
