/*
 * Answers HTTPS requests on a loopback port with scripted replies, or with the default service's
 * when none is queued for the path. A request passes through handle, which records it and takes
 * its reply under the mutex, and then through answer, which waits outside the mutex and sets up
 * the response. Control paths branch off before the recording and call the same public methods a
 * test in this process would. The condition variable wakes waiting handlers when stalls are
 * released or the service ends.
 */
#include "fake_lore_service.h"

#include <algorithm>
#include <stdexcept>

#include <httplib.h>
#include <strings.h>

#include "scripted_reply_json.h"
#include "test_authority.h"

namespace zanto::fake_lore {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::string_view kControlPrefix = "/__fake/";

bool same_name(const std::string& left, const std::string& right) {
    return ::strcasecmp(left.c_str(), right.c_str()) == 0;
}

RecordedRequest record_of(const httplib::Request& request) {
    RecordedRequest record{request.method, request.path, {}, {}, request.body};
    for (const auto& [name, text] : request.params) {
        record.query.emplace(name, text);
    }
    for (const auto& [name, text] : request.headers) {
        // httplib adds these itself; they were not sent.
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" &&
            name != "LOCAL_PORT") {
            record.headers.emplace(name, text);
        }
    }
    return record;
}

// The body's bytes from `offset`, at most `length` of them: the scripted text, then blanks.
std::string body_part(const std::string& text, std::size_t offset, std::size_t length) {
    std::string part;
    if (offset < text.size()) {
        part = text.substr(offset, length);
    }
    // Pads to exactly length: "teapot" at offset 4 with length 5 gives "ot" and three blanks, and
    // an offset past the text gives blanks only.
    part.resize(length, ' ');
    return part;
}

}  // namespace

std::string RecordedRequest::header(const std::string& name) const {
    // The map is ordered by exact spelling, so a lookup by key would miss "content-type" when
    // asked for "Content-Type"; hence the scan.
    for (const auto& [key, text] : headers) {
        if (same_name(key, name)) {
            return text;
        }
    }
    return "";
}

bool RecordedRequest::has_header(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&name](const auto& entry) { return same_name(entry.first, name); });
}

FakeLoreService::FakeLoreService(const std::filesystem::path& folder)
    : ca_file_(folder / "lore-test-ca.pem"), defaults_(std::make_shared<DefaultLoreService>()) {
    const TestAuthority authority;
    authority.write_certificate(ca_file_);
    const ServerIdentity identity = authority.issue_server_identity(kHost);
    // The server takes its own references to the certificate and the key.
    server_ = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
    if (!server_->is_valid()) {
        throw std::runtime_error("fake lore service: TLS could not be set up");
    }
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("fake lore service: no port on 127.0.0.1");
    }
    // Connections wait in the listening socket's queue until the loop accepts them.
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        loop_ended_ = true;
    });
    // A stop before the loop runs is not seen by the loop, which would then wait for a
    // connection for ever: a test that sends no request ends before the loop would start.
    while (!server_->is_running() && !loop_ended_) {
        std::this_thread::yield();
    }
}

// Sets ending_ before stopping, so that handlers in a delay or stall wake and finish. The join
// waits for the server's workers and would otherwise hang on a stall nobody releases.
FakeLoreService::~FakeLoreService() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FakeLoreService::connect_to() const {
    return "127.0.0.1:" + std::to_string(port_);
}

void FakeLoreService::script(const std::string& path, ScriptedReply reply) {
    const std::lock_guard lock(mutex_);
    scripts_[path].push_back(std::move(reply));
}

// Also turns stalling back on after release_stalls. A handler still using the old default service
// keeps it alive through its own pointer.
void FakeLoreService::reset() {
    const std::lock_guard lock(mutex_);
    scripts_.clear();
    requests_.clear();
    released_ = false;
    defaults_ = std::make_shared<DefaultLoreService>();
}

std::vector<RecordedRequest> FakeLoreService::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeLoreService::release_stalls() {
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void FakeLoreService::wait_for_delay(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // Only the end of the service cuts a delay short; releasing the stalls does not.
    changed_.wait_for(lock, delay, [this] { return ending_; });
}

void FakeLoreService::wait_for_release() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return released_ || ending_; });
}

void FakeLoreService::handle(const httplib::Request& request, httplib::Response& response) {
    // Control requests are neither recorded nor able to use up a scripted reply.
    if (request.path.starts_with(kControlPrefix)) {
        control(request, response);
        return;
    }
    RecordedRequest record = record_of(request);
    std::optional<ScriptedReply> scripted;
    std::shared_ptr<DefaultLoreService> defaults;
    {
        // Recording and taking the reply are one step, so a path's replies are assigned in the
        // order in which its requests were recorded.
        const std::lock_guard lock(mutex_);
        requests_.push_back(record);
        auto queue = scripts_.find(record.path);
        if (queue != scripts_.end() && !queue->second.empty()) {
            scripted = std::move(queue->second.front());
            queue->second.pop_front();
        }
        defaults = defaults_;
    }
    // Called without the mutex, since answer may wait and those waits lock it again.
    answer(scripted ? *scripted : defaults->answer(record), response);
}

void FakeLoreService::control(const httplib::Request& request, httplib::Response& response) {
    const std::string_view action = std::string_view(request.path).substr(kControlPrefix.size());
    try {
        // Bytes in a recorded request that are not valid UTF-8 are replaced; dump would otherwise
        // throw on them.
        if (action == "requests" && request.method == "GET") {
            response.set_content(
                requests_to_json(requests())
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                "application/json");
            return;
        }
        if (action == "script" && request.method == "POST") {
            // Parsing and converting come before the queueing, so an order that throws leaves the
            // queues as they were and is answered with 400. Without a reply member the default
            // reply, an empty 200, is queued.
            const auto order = nlohmann::json::parse(request.body);
            script(order.at("path").get<std::string>(),
                   scripted_reply_from_json(order.value("reply", nlohmann::json::object())));
        } else if (action == "reset" && request.method == "POST") {
            reset();
        } else if (action == "release" && request.method == "POST") {
            release_stalls();
        } else {
            response.status = 404;
            return;
        }
        response.status = 204;
    } catch (const std::exception& error) {
        response.status = 400;
        response.set_content(error.what(), "text/plain");
    }
}

void FakeLoreService::answer(const ScriptedReply& reply, httplib::Response& response) {
    if (reply.delay.count() > 0) {
        wait_for_delay(reply.delay);
    }
    // Once released, this reply is still sent in full, unlike one stalled in its body.
    if (reply.stall == Stall::before_head) {
        wait_for_release();
    }
    response.status = reply.status;
    std::string content_type = "text/plain; charset=utf-8";
    for (const auto& [name, text] : reply.headers) {
        // The content type goes to httplib along with the body below, so it is kept out of the
        // other headers; with several, the last counts.
        if (same_name(name, "Content-Type")) {
            content_type = text;
        } else {
            response.set_header(name, text);
        }
    }
    const std::size_t size = std::max(reply.body.size(), reply.fill_to);
    if (size == 0) {
        response.set_content("", content_type);
        return;
    }
    // httplib calls the provider after this method has returned, when reply may be gone, so the
    // callback shares ownership of a copy of the text.
    const auto text = std::make_shared<const std::string>(reply.body);
    const bool stalls = reply.stall == Stall::during_body;
    // A stalled answer sends the first half of its body, then waits, then breaks off.
    const std::size_t piece = stalls ? std::max<std::size_t>(1, size / 2) : kChunk;
    const auto write_from = [this, text, size, stalls, piece](std::size_t offset,
                                                              httplib::DataSink& sink) {
        // Returning false makes httplib give up the response, so the client sees the connection
        // end before the body is complete.
        if (stalls && offset > 0) {
            wait_for_release();
            return false;
        }
        const std::string part = body_part(*text, offset, std::min(piece, size - offset));
        return sink.write(part.data(), part.size());
    };
    if (reply.framing == Framing::announced) {
        response.set_content_provider(
            size, content_type,
            [write_from](std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
                return write_from(offset, sink);
            });
        return;
    }
    response.set_chunked_content_provider(
        content_type, [write_from, size](std::size_t offset, httplib::DataSink& sink) {
            // httplib is not told the size here and goes on calling until the callback reports the
            // end.
            if (offset >= size) {
                sink.done();
                return true;
            }
            return write_from(offset, sink);
        });
}

}  // namespace zanto::fake_lore
