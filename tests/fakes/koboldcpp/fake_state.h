#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include <httplib.h>

#include "launch.h"
#include "reply_script.h"

namespace zanto::fake_kobold {

// What the fake remembers while it serves, shared by its connection threads.
class FakeState {
public:
    explicit FakeState(Launch launch) : launch_(std::move(launch)) {}

    const Launch& launch() const { return launch_; }

    // Logs a request as it arrives; the answer is its id in the log.
    std::size_t record_request(const httplib::Request& request);
    // The client went away before the streamed answer was complete.
    void mark_disconnected(std::size_t request_id);
    nlohmann::ordered_json requests() const;

    void queue_replies(std::vector<ReplyScript> replies);
    ReplyScript next_reply();

    // Lets every held stream go on whose request has arrived by now.
    void release_held();
    // Waits at most `limit` for a release posted after request `request_id` arrived; true once
    // there is one.
    bool wait_for_release(std::size_t request_id, std::chrono::milliseconds limit);

    // Forgets the logged requests and the queued replies.
    void reset();

private:
    const Launch launch_;
    mutable std::mutex mutex_;
    std::vector<nlohmann::ordered_json> requests_;
    // Ids stay unique across resets, so a stream that ends late cannot mark a newer request.
    std::size_t next_id_ = 0;
    std::deque<ReplyScript> replies_;
    // Requests with a lower id than this have been released.
    std::size_t released_below_ = 0;
    std::condition_variable released_;
};

}  // namespace zanto::fake_kobold
