#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "default_lore_service.h"
#include "scripted_reply.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace zanto::fake_lore {

// One request as the fake received it.
struct RecordedRequest {
    std::string method;
    // The path without the query, such as "/lore/api/index.php".
    std::string path;
    // The query's parameters.
    std::multimap<std::string, std::string> query;
    // Header names as sent; look them up with `header`.
    std::multimap<std::string, std::string> headers;
    std::string body;

    // The first value of the header `name` (any letter case), or "" when it was not sent.
    std::string header(const std::string& name) const;
    bool has_header(const std::string& name) const;
};

// The product's lore web service over HTTPS on 127.0.0.1, with a certificate for zanto.example from
// a certificate authority made at start. Unscripted requests get the answers of a small working
// service (DefaultLoreService); `script` queues answers of the test's choosing.
class FakeLoreService {
public:
    static constexpr const char* kHost = "zanto.example";

    // Makes the authority and serves on a free port; `folder` receives the CA file.
    explicit FakeLoreService(const std::filesystem::path& folder);
    FakeLoreService(const FakeLoreService&) = delete;
    FakeLoreService& operator=(const FakeLoreService&) = delete;
    ~FakeLoreService();

    int port() const { return port_; }
    // "127.0.0.1:PORT", for the client's connect-to address.
    std::string connect_to() const;
    const std::filesystem::path& ca_file() const { return ca_file_; }

    // The next request to `path` ("/lore/api/index.php") gets `reply`; replies queue up per path.
    void script(const std::string& path, ScriptedReply reply);
    // Forgets the scripts, the recorded requests and the default service's accounts.
    void reset();
    std::vector<RecordedRequest> requests() const;
    // Lets every stalled answer go on (it then ends), and answers every later stall at once.
    void release_stalls();

private:
    void handle(const httplib::Request& request, httplib::Response& response);
    // The paths under /__fake/ through which a test in another process scripts and reads the fake.
    void control(const httplib::Request& request, httplib::Response& response);
    void answer(const ScriptedReply& reply, httplib::Response& response);
    // Waits out a scripted delay; ends early when the service ends.
    void wait_for_delay(std::chrono::milliseconds delay);
    // Waits until the stalls are released or the service ends.
    void wait_for_release();

    std::filesystem::path ca_file_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::shared_ptr<DefaultLoreService> defaults_;
    int port_ = 0;
    std::atomic<bool> loop_ended_{false};
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool ending_ = false;
    std::map<std::string, std::deque<ScriptedReply>> scripts_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace zanto::fake_lore
