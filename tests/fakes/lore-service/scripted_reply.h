#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zanto::fake_lore {

// How a scripted answer is framed on the wire.
enum class Framing {
    // Content-Length is sent.
    announced,
    // Chunked: the client finds the size only while reading.
    chunked,
};

// Where a scripted answer stops until the service is released or ended.
enum class Stall {
    none,
    // Before the status line: the client is still sending.
    before_head,
    // After the head and the first half of the body: the client is reading.
    during_body,
};

// One scripted answer of the fake lore service, built as
// `ScriptedReply().with_status(404).with_body("...")`.
struct ScriptedReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The body is `body` followed by blanks up to this many bytes, when that is more; the blanks
    // are made as they are sent, so a 50 MB answer costs the fake no memory.
    std::size_t fill_to = 0;
    Framing framing = Framing::announced;
    std::chrono::milliseconds delay{0};
    Stall stall = Stall::none;

    ScriptedReply with_status(int code) const {
        return changed([code](auto& r) { r.status = code; });
    }
    ScriptedReply with_header(std::string name, std::string value) const {
        return changed([&](auto& r) { r.headers.emplace_back(std::move(name), std::move(value)); });
    }
    ScriptedReply with_body(std::string text) const {
        return changed([&](auto& r) { r.body = std::move(text); });
    }
    ScriptedReply filled_to(std::size_t size) const {
        return changed([size](auto& r) { r.fill_to = size; });
    }
    ScriptedReply chunked() const {
        return changed([](auto& r) { r.framing = Framing::chunked; });
    }
    ScriptedReply delayed(std::chrono::milliseconds wait) const {
        return changed([wait](auto& r) { r.delay = wait; });
    }
    ScriptedReply stalling(Stall where) const {
        return changed([where](auto& r) { r.stall = where; });
    }

private:
    template <class Change>
    ScriptedReply changed(Change change) const {
        ScriptedReply copy = *this;
        change(copy);
        return copy;
    }
};

}  // namespace zanto::fake_lore
