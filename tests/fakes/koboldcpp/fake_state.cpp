/*
 * Keeps the request log, the reply queue and the release mark behind one mutex, as handlers on
 * several threads use them at once. The id given out by record_request ties them together: it
 * finds the log entry to mark as disconnected and decides whether a hold is over.
 */
#include "fake_state.h"

namespace zanto::fake_kobold {

std::size_t FakeState::record_request(const httplib::Request& request) {
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto& [name, value] : request.headers) {
        headers[name] = value;
    }
    nlohmann::ordered_json record = {
        {"id", 0},
        {"method", request.method},
        {"path", request.path},
        {"headers", std::move(headers)},
        {"body", request.body},
        {"json", nlohmann::ordered_json::parse(request.body, nullptr, false)},
        {"disconnected", false},
    };
    if (record["json"].is_discarded()) {
        record["json"] = nullptr;
    }
    // Locked only now, so that parsing a large body does not hold up other handlers.
    const std::lock_guard lock(mutex_);
    const std::size_t id = next_id_++;
    record["id"] = id;
    requests_.push_back(std::move(record));
    return id;
}

void FakeState::mark_disconnected(std::size_t request_id) {
    const std::lock_guard lock(mutex_);
    for (auto& record : requests_) {
        if (record["id"] == request_id) {
            record["disconnected"] = true;
        }
    }
}

nlohmann::ordered_json FakeState::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeState::queue_replies(std::vector<ReplyScript> replies) {
    const std::lock_guard lock(mutex_);
    for (ReplyScript& reply : replies) {
        replies_.push_back(std::move(reply));
    }
}

ReplyScript FakeState::next_reply() {
    const std::lock_guard lock(mutex_);
    if (replies_.empty()) {
        return default_reply();
    }
    ReplyScript reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

void FakeState::release_held() {
    {
        const std::lock_guard lock(mutex_);
        // With next_id_ at 3 this frees requests 0 to 2, while a later request 3 waits for the
        // next release.
        released_below_ = next_id_;
    }
    released_.notify_all();
}

bool FakeState::wait_for_release(std::size_t request_id, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is also tested before sleeping, so a release posted between two calls is not
    // missed.
    return released_.wait_for(lock, limit, [&] { return request_id < released_below_; });
}

// Posts no release: streams held at this moment stay held.
void FakeState::reset() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
    replies_.clear();
}

}  // namespace zanto::fake_kobold
