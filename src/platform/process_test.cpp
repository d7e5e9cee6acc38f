/*
 * Drives real child processes, mostly short shell scripts, and judges them by exit codes, by files
 * they write and by what /proc shows. The fixture keeps the files in a temporary folder and spawns
 * programs from there, while free helpers read groups, ignored signals and executables from /proc.
 * A child needs time to reach its exec, set a trap or start its own children, so tests that end
 * processes first poll until /proc shows that state. The search by executable runs on a made-up
 * process folder instead.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kobold/testing/fake_kobold.h"
#include "platform/process_ending.h"
#include "platform/process_scan.h"
#include "platform/program_runner.h"
#include "platform/spawn.h"
#include "platform/testing/process_watch.h"
#include "temp_dir.h"

namespace zanto::platform {
namespace {

using kobold::testing::write_file;
using namespace std::chrono_literals;
using testing::ends_soon;
using testing::eventually;
using testing::group_ends_soon;
using testing::is_running;
using testing::process_stat;

// The live processes of `group` that run `program` (so have passed their exec).
int running_in_group(pid_t group, const std::string& program) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const auto stat = process_stat(entry.path() / "stat");
        std::string command;
        // comm names the last program executed, so a forked child that is still the shell does not
        // count as sleep. The kernel cuts comm to 15 characters; a longer `program` would match
        // nothing.
        if (stat && stat->process_group == group && stat->state != 'Z' &&
            std::getline(std::ifstream(entry.path() / "comm"), command) && command == program) {
            ++count;
        }
    }
    return count;
}

// Whether process `id` ignores signal `number` (its "SigIgn" mask).
bool ignores(pid_t id, int number) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0) {
            // The mask is hexadecimal and signal n sits at bit n - 1. SIGTERM is 15, so a mask of
            // 0000000000004000 shifted right by 14 leaves 1. stoull skips the tab after the colon.
            return ((std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1U) != 0;
        }
    }
    return false;
}

// The executable process `id` runs; empty once it has gone.
std::filesystem::path executable_of(pid_t id) {
    std::error_code gone;
    return std::filesystem::read_symlink("/proc/" + std::to_string(id) + "/exe", gone);
}

SpawnRequest request(std::filesystem::path executable, std::vector<std::string> arguments = {},
                     std::optional<std::filesystem::path> working_directory = std::nullopt) {
    return {.executable = std::move(executable),
            .arguments = std::move(arguments),
            .working_directory = std::move(working_directory),
            .standard_output = std::nullopt,
            .standard_error = std::nullopt};
}

class ProcessTest : public ::testing::Test {
protected:
    std::filesystem::path script(const std::string& name, const std::string& body) {
        const auto path = folder_.path() / name;
        write_file(path, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    ChildProcess start(const std::filesystem::path& executable,
                       std::vector<std::string> arguments = {}) {
        auto child = spawn_process(request(executable, std::move(arguments)));
        EXPECT_TRUE(child) << child.error();
        return std::move(child).value();
    }

    zanto::testing::TempDir folder_;
};

TEST_F(ProcessTest, StartsInItsOwnProcessGroupAndWorkingDirectory) {
    // Field 5 of stat is the process group. cut splits at each space, so this holds because the
    // script's name, shown as (where), contains none. A group equal to $$ means that the script
    // leads its own group.
    const auto program = script("where", "pwd; cut -d' ' -f5 /proc/$$/stat; echo $$");
    const auto output =
        run_with_timeout({.label = "where", .executable = program, .arguments = {}}, 5s);
    ASSERT_TRUE(output) << output.error();
    std::istringstream lines(output->standard_output);
    std::string folder;
    std::string group;
    std::string id;
    lines >> folder >> group >> id;
    EXPECT_EQ(folder, std::filesystem::current_path().string());
    EXPECT_EQ(group, id);

    const auto note = folder_.path() / "cwd";
    auto in_root =
        spawn_process(request(script("note", "pwd > " + note.string()), {}, folder_.path() / ".."));
    ASSERT_TRUE(in_root && in_root->wait_for_exit(5000ms));
    (void)in_root->try_exit_code();
    std::ifstream written(note);
    std::getline(written, folder);
    EXPECT_EQ(folder, std::filesystem::canonical(folder_.path() / "..").string());
    // The program exists here; the error text comes from the missing working directory.
    EXPECT_EQ(spawn_process(request(program, {}, "/missing")).error(), "No such file or directory");
}

TEST_F(ProcessTest, AsksWithoutWaitingAndRefusesSignalsOnceReaped) {
    ChildProcess child = start(script("quick", "sleep 0.2; exit 7"));
    EXPECT_EQ(*child.try_exit_code(), std::nullopt);
    EXPECT_TRUE(child.wait_for_exit(5000ms));
    EXPECT_TRUE(child.signal(0)) << "an ended child stays ours until it is reaped";
    EXPECT_EQ(*child.try_exit_code(), 7U);
    // The first answer reaped the child, so the second must come from a stored code. From then on
    // the system may give the id to another process, which is why signals are refused.
    EXPECT_EQ(*child.try_exit_code(), 7U);
    EXPECT_FALSE(child.signal(SIGKILL));
    EXPECT_FALSE(child.signal_group(SIGKILL));
}

// What the tests wait for must be what the process's parent sees: it cannot reap a process whose
// first thread has exited while another still runs, though that thread already shows a zombie.
TEST_F(ProcessTest, CountsAProcessAsRunningUntilItsLastThreadHasEnded) {
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child closes its own copy of the write end, or its second thread would never read end of
    // file and the test could not release it.
    if (child == 0) {
        ::close(release[1]);
        pthread_t waiter{};
        ::pthread_create(
            &waiter, nullptr,
            [](void* read_end) -> void* {
                char byte = 0;
                (void)::read(*static_cast<int*>(read_end), &byte, 1);
                ::_exit(0);
            },
            &release[0]);
        // The first thread alone ends, without unwinding into the test framework's frames.
        ::syscall(SYS_exit, 0);
    }
    ::close(release[0]);
    ASSERT_TRUE(eventually([&] {
        const auto stat = process_stat("/proc/" + std::to_string(child) + "/stat");
        return stat && stat->state == 'Z';
    }));
    EXPECT_TRUE(is_running(child));
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0);

    ::close(release[1]);
    // With the last write end closed, read returns 0 and the second thread ends the whole process.
    // The zombie left for waitpid no longer counts as running.
    EXPECT_TRUE(ends_soon(child));
    EXPECT_EQ(::waitpid(child, &status, 0), child);
}

TEST_F(ProcessTest, EndsAProcessGroupWithEverythingStartedInIt) {
    ChildProcess leader = start(script("server", "sleep 30 & sleep 30 & wait"));
    ASSERT_TRUE(eventually([&] { return running_in_group(leader.id(), "sleep") == 2; }));
    EXPECT_TRUE(kill_process_tree_by_pid(leader));
    EXPECT_TRUE(leader.wait_for_exit(2000ms));
    EXPECT_TRUE(leader.try_exit_code().value());
    EXPECT_TRUE(group_ends_soon(leader.id()));
}

TEST_F(ProcessTest, KillsAGroupThatIgnoresTheRequestAfterTheGracePeriod) {
    // A signal ignored through trap '' stays ignored across exec, so the sleeps withstand SIGTERM
    // as well as the shell does.
    ChildProcess leader = start(script("stubborn", "trap '' TERM; sleep 30 & wait; sleep 30"));
    // A signal sent before the trap is set would end the shell at once and leave the grace period
    // untested.
    ASSERT_TRUE(eventually([&] {
        return ignores(leader.id(), SIGTERM) && running_in_group(leader.id(), "sleep") == 1;
    }));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(kill_process_tree_by_pid(leader));
    EXPECT_GE(std::chrono::steady_clock::now() - started, kTerminateGrace);
    EXPECT_TRUE(leader.wait_for_exit(2000ms));
    EXPECT_EQ(*leader.try_exit_code(), 128U + SIGKILL);
}

TEST_F(ProcessTest, EndsOnlyProcessesOfTheExactExecutable) {
    // Both copies have the same file name, so a match by name alone would also hit the stranger.
    const auto ours = folder_.path() / "ours" / "koboldcpp";
    const auto other = folder_.path() / "other" / "koboldcpp";
    for (const auto& copy : {ours, other}) {
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file("/bin/sleep", copy);
    }
    ChildProcess first = start(ours, {"30"});
    ChildProcess second = start(ours, {"30"});
    ChildProcess stranger = start(other, {"30"});
    // Before its exec a child may still show this test program as its executable and would be
    // missed. The link holds a resolved path, hence canonical.
    ASSERT_TRUE(eventually([&] {
        return executable_of(first.id()) == std::filesystem::canonical(ours) &&
               executable_of(second.id()) == std::filesystem::canonical(ours) &&
               executable_of(stranger.id()) == std::filesystem::canonical(other);
    }));

    EXPECT_TRUE(kill_process_by_image(std::filesystem::canonical(ours)));
    EXPECT_TRUE(first.wait_for_exit(2000ms));
    EXPECT_TRUE(second.wait_for_exit(2000ms));
    EXPECT_EQ(*first.try_exit_code(), 128U + SIGTERM);
    EXPECT_TRUE(is_running(stranger.id()));
    // Both matches are gone and reaped; false reports that nothing was found to end.
    EXPECT_FALSE(kill_process_by_image(std::filesystem::canonical(ours)));

    stranger.signal(SIGKILL);
    stranger.wait_for_exit(2000ms);
    (void)stranger.try_exit_code();
}

TEST_F(ProcessTest, FindsProcessesOfOneUserByTheirExecutableLink) {
    const auto proc = folder_.path() / "proc";
    // Uid lists the real, effective, saved and file-system ids; the zeros in the last two would
    // expose a reader that takes one of those columns. A symbolic link may name a file that does
    // not exist.
    const auto add = [&proc](const std::string& id, const std::string& uid,
                             const std::string& executable) {
        write_file(proc / id / "status", "Name:\tx\nUid:\t" + uid + "\t" + uid + "\t0\t0\n");
        std::filesystem::create_symlink(executable, proc / id / "exe");
    };
    // Just 100 qualifies: 101 belongs to another user, 102 runs a file of the same name elsewhere,
    // 103 has the mark the kernel adds once the executable is removed, and self is not a process
    // id.
    add("100", "1000", "/opt/kobold/koboldcpp");
    add("101", "0", "/opt/kobold/koboldcpp");
    add("102", "1000", "/opt/other/koboldcpp");
    add("103", "1000", "/opt/kobold/koboldcpp (deleted)");
    add("self", "1000", "/opt/kobold/koboldcpp");
    EXPECT_EQ(find_user_processes_running(proc, "/opt/kobold/koboldcpp", 1000),
              std::vector<pid_t>{100});
}

}  // namespace
}  // namespace zanto::platform
