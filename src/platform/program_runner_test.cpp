/*
 * Checks run_with_timeout against real shell scripts that flood both pipes, die by a signal,
 * overrun the limit or leave a process behind. The fixture writes each script to its own file and
 * returns a call for it. Upper time bounds lie well above the expected duration but below the 30 s
 * sleeps, so they tell a slow machine from a call that waited for a sleep.
 */
#include "platform/program_runner.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/testing/process_watch.h"
#include "temp_dir.h"

namespace zanto::platform {
namespace {

using Clock = std::chrono::steady_clock;

class ProgramRunnerTest : public ::testing::Test {
protected:
    ProgramCall script(const std::string& body) {
        const auto path = folder_.path() / ("script" + std::to_string(++scripts_));
        std::ofstream(path) << "#!/bin/sh\n" << body << '\n';
        ::chmod(path.c_str(), 0755);
        return {.label = "the script", .executable = path, .arguments = {}};
    }

    // The process id the script wrote to `pid_file`, once it exists.
    pid_t written_pid() const {
        std::ifstream in(folder_.path() / "pid");
        pid_t id = 0;
        in >> id;
        // 0 when the file is missing or empty, which the caller's check for a positive id catches.
        return id;
    }

    zanto::testing::TempDir folder_;
    int scripts_ = 0;
};

TEST_F(ProgramRunnerTest, CollectsLargeOutputOnBothStreamsAndTheExitCode) {
    // Both amounts exceed the 64 KiB a Linux pipe holds by default. A runner that read standard
    // output to its end before standard error would leave the script stuck on the second pipe.
    auto call = script(
        "head -c 300000 /dev/zero | tr '\\0' o; head -c 200000 /dev/zero | tr "
        "'\\0' e >&2; exit \"$1\"");
    call.arguments = {"3"};
    const auto output = run_with_timeout(call, std::chrono::seconds(10));
    ASSERT_TRUE(output) << output.error();
    EXPECT_EQ(output->standard_output, std::string(300000, 'o'));
    EXPECT_EQ(output->standard_error, std::string(200000, 'e'));
    EXPECT_EQ(output->exit_code, 3U);
}

TEST_F(ProgramRunnerTest, PassesArgumentsAsTheyAreAndReportsASignalAsExitCode) {
    auto call = script("printf '%s|' \"$@\"; kill -TERM $$");
    // printf repeats its format for each argument, so the empty last one shows up as the second |
    // at the end. $HOME stays literal because no shell expands it.
    call.arguments = {"a b", "$HOME", "--x=\"y\"", ""};
    const auto output = run_with_timeout(call, std::chrono::seconds(10));
    ASSERT_TRUE(output) << output.error();
    EXPECT_EQ(output->standard_output, "a b|$HOME|--x=\"y\"||");
    EXPECT_EQ(output->exit_code, 128U + SIGTERM);
}

TEST_F(ProgramRunnerTest, KillsAProgramThatOutlivesItsLimitWithItsProcessGroup) {
    const auto pid_file = (folder_.path() / "pid").string();
    // The grandchild keeps both pipes open and would outlive a kill of the script alone.
    const auto call = script("sleep 30 & echo $! > " + pid_file + "; sleep 30");
    const auto started = Clock::now();
    const auto output = run_with_timeout(call, std::chrono::seconds(1));
    const auto took = Clock::now() - started;
    EXPECT_EQ(output.error(), "the script hat nicht innerhalb des Zeitlimits geantwortet.");
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LT(took, std::chrono::seconds(20)) << "the grandchild would hold it 30 s";
    const pid_t grandchild = written_pid();
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(testing::ends_soon(grandchild)) << "killed with the group";
}

TEST_F(ProgramRunnerTest, WithALimitOfZeroKillsWhatHasNotEndedAtOnce) {
    const auto output = run_with_timeout(script("sleep 5"), std::chrono::seconds(0));
    EXPECT_EQ(output.error(), "the script hat nicht innerhalb des Zeitlimits geantwortet.");
}

TEST_F(ProgramRunnerTest, DoesNotWaitForPipesThatALeftBehindProcessHoldsOpen) {
    const auto started = Clock::now();
    // The subshell inherits standard output and keeps it open for 30 s. The limit of 60 s lies
    // beyond that, so a quick return must come from the short drain after the script's own end.
    const auto output =
        run_with_timeout(script("(sleep 30; echo late) & echo early"), std::chrono::seconds(60));
    ASSERT_TRUE(output) << output.error();
    EXPECT_EQ(output->standard_output, "early\n");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(20)) << "the late echo comes at 30 s";
}

TEST_F(ProgramRunnerTest, NamesTheProgramAsTheCallerDidWhenItCannotStart) {
    // Label and path differ, so the expected text proves that the message uses the label.
    const ProgramCall missing{
        .label = "nvidia-smi", .executable = folder_.path() / "nvidia-smi", .arguments = {}};
    EXPECT_EQ(run_with_timeout(missing, std::chrono::seconds(1)).error(),
              "nvidia-smi konnte nicht ausgeführt werden: No such file or directory");
}

TEST_F(ProgramRunnerTest, GivesTheProgramNoInputAndNoDescriptorsOfOurs) {
    // cat ends at once because standard input is /dev/null; an inherited terminal could hold it
    // until the limit.
    const auto output = run_with_timeout(script("cat; ls /proc/self/fd"), std::chrono::seconds(5));
    ASSERT_TRUE(output) << output.error();
    // Only 0, 1 and 2, and the descriptor ls opens to list them.
    EXPECT_EQ(output->standard_output, "0\n1\n2\n3\n");
}

}  // namespace
}  // namespace zanto::platform
