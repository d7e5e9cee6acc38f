/*
 * Runs the fake lore service as a child process and hands its address to the test that owns the
 * object. The constructor spawns the program with a pipe as its standard output and blocks until
 * the child has printed one JSON line, from which the address and the CA file come. After that,
 * script posts replies to the child over HTTPS, and the destructor sends SIGTERM and waits for the
 * exit.
 */
#pragma once

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanto::fake_lore {

// The fake-lore-service executable at `program`, started for one test or benchmark and ended with
// it; for measuring a client without the fake's own memory in the same process.
class FakeLoreProcess {
public:
    FakeLoreProcess(const std::string& program, const std::filesystem::path& folder) {
        int output[2];
        if (::pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::string path = program;
        std::string argument = folder.string();
        char* argv[] = {path.data(), argument.data(), nullptr};
        const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        if (failed != 0) {
            ::close(output[0]);
            throw std::runtime_error("fake-lore-service did not start");
        }
        // The first line tells where it serves; reading it waits until it does.
        std::string line;
        char c = 0;
        // Reads byte by byte up to the newline. The parent has closed its own write end by now, so
        // a child that exits without printing gives end of file instead of an endless wait, and
        // parsing the empty line then throws.
        while (::read(output[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        ::close(output[0]);
        const auto address = nlohmann::json::parse(line);
        connect_to_ = address.at("connectTo").get<std::string>();
        ca_file_ = address.at("caFile").get<std::string>();
    }
    // One object owns one child: a copy would signal and reap the same process a second time.
    FakeLoreProcess(const FakeLoreProcess&) = delete;
    FakeLoreProcess& operator=(const FakeLoreProcess&) = delete;
    ~FakeLoreProcess() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    const std::string& connect_to() const { return connect_to_; }
    const std::filesystem::path& ca_file() const { return ca_file_; }

    // Queues `reply` (the control paths' form, see README.md) for the next request to `path`.
    void script(const std::string& path, const nlohmann::json& reply) const {
        const std::string order = nlohmann::json{{"path", path}, {"reply", reply}}.dump();
        CURL* curl = curl_easy_init();
        curl_slist* connect = curl_slist_append(nullptr, ("::" + connect_to_).c_str());
        curl_easy_setopt(curl, CURLOPT_URL, "https://zanto.example/__fake/script");
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connect);
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file_.c_str());
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        // Makes the request a POST. curl keeps only the pointer, so order has to outlive the
        // transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, order.c_str());
        const CURLcode sent = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(connect);
        curl_easy_cleanup(curl);
        if (sent != CURLE_OK || status != 204) {
            throw std::runtime_error("the fake refused the script");
        }
    }

private:
    pid_t pid_ = 0;
    std::string connect_to_;
    std::filesystem::path ca_file_;
};

}  // namespace zanto::fake_lore
