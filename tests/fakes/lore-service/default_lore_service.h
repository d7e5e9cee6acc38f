#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "scripted_reply.h"

namespace zanto::fake_lore {

struct RecordedRequest;

// The answers of a small working lore service, for requests no test scripted: a catalogue of two
// entries that can be downloaded, a device-code link that is pending at the first poll and
// connected as "Leser" at the next, and an account that knows only the tokens it issued.
class DefaultLoreService {
public:
    ScriptedReply answer(const RecordedRequest& request);

private:
    ScriptedReply link_start();
    ScriptedReply link_poll(const RecordedRequest& request);
    ScriptedReply account_status(const RecordedRequest& request);
    ScriptedReply revoke(const RecordedRequest& request);
    ScriptedReply upload(const RecordedRequest& request);
    bool knows_token(const RecordedRequest& request);

    std::mutex mutex_;
    // Device codes handed out, with the polls each has had.
    std::map<std::string, int> polls_;
    std::set<std::string> tokens_;
    int issued_ = 0;
};

}  // namespace zanto::fake_lore
