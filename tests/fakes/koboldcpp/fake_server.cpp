/*
 * Plays a scripted chat-completion server over HTTP on both loopback addresses, for tests to
 * steer. Two httplib servers share one FakeState: the /__fake/ routes queue reply scripts, release
 * held streams and read the request log back, while the imitated routes log what arrives and
 * answer from that state. A chat completion is logged, takes the next queued script and is
 * answered either as one JSON body or as an event stream written piece by piece. A script must
 * therefore be queued before the request that is to use it.
 */
#include "fake_server.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "completion_bodies.h"

namespace zanto::fake_kobold {
namespace {

using nlohmann::ordered_json;

// A client that has gone away shows only through a failed write, so this is also how often a
// waiting stream checks for one.
constexpr auto kKeepAliveInterval = std::chrono::milliseconds(200);
constexpr auto kLongestIdle = std::chrono::minutes(10);

void answer_json(httplib::Response& response, const ordered_json& body, int status = 200) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// Waits `delay_ms` while the client listens; false as soon as it has gone away.
bool wait_while_connected(httplib::DataSink& sink, int delay_ms) {
    // With a delay of 500 the loop sleeps 200 twice, sends two keep-alives and leaves 100 for the
    // last sleep. A delay of 200 or less sends no keep-alive at all.
    auto remaining = std::chrono::milliseconds(delay_ms);
    while (remaining > kKeepAliveInterval) {
        std::this_thread::sleep_for(kKeepAliveInterval);
        remaining -= kKeepAliveInterval;
        if (!sink.write(kKeepAliveEvent, std::char_traits<char>::length(kKeepAliveEvent))) {
            return false;
        }
    }
    std::this_thread::sleep_for(remaining);
    return true;
}

// Holds a stream until a release is posted for its request; false as soon as the client has gone
// away.
bool hold_while_connected(httplib::DataSink& sink, FakeState& state, std::size_t request_id) {
    // Each wait that times out becomes one keep-alive. The state's mutex is free again by then, so
    // a slow client does not block other requests.
    while (!state.wait_for_release(request_id, kKeepAliveInterval)) {
        if (!sink.write(kKeepAliveEvent, std::char_traits<char>::length(kKeepAliveEvent))) {
            return false;
        }
    }
    return true;
}

void stream_reply(httplib::Response& response, FakeState& state, std::size_t request_id,
                  ReplyScript reply) {
    response.set_header("Cache-Control", "no-cache");
    const std::string model = model_name(state.launch().model_path);
    // The provider runs after this function has returned, so it must own what it uses: the model
    // name by copy, the script through a shared_ptr, so that copies of the callable share one set
    // of pieces. The state is held by reference and has to outlive the server.
    auto script = std::make_shared<ReplyScript>(std::move(reply));
    response.set_chunked_content_provider(
        "text/event-stream",
        [script, model, request_id, &state](std::size_t, httplib::DataSink& sink) {
            const auto write = [&sink](const std::string& text) {
                return sink.write(text.data(), text.size());
            };
            // Holds the stream when `sent` pieces are out and the script says to hold there.
            const auto hold_if_due = [&](std::size_t sent) {
                // An empty hold_after equals no count, so such a script does not hold. With three
                // pieces and hold_after 3 the loop below never meets the hold, as its last check
                // is for 2; the check before the final events does.
                return script->hold_after != sent || hold_while_connected(sink, state, request_id);
            };
            // Headers out, then the connection drops before the first byte of the body.
            if (script->fault == "close_at_once") {
                return false;
            }
            bool connected = true;
            for (std::size_t sent = 0; connected && sent < script->chunks.size(); ++sent) {
                const std::string& piece = script->chunks[sent];
                // Hold first, then delay, then write: hold_after 0 thus stops the stream before
                // its first piece. The chain ends at the first failure, so nothing more is sent to
                // a client that has left.
                connected = hold_if_due(sent) && wait_while_connected(sink, script->delay_ms) &&
                            write(script->fault == "invalid_utf8" ? invalid_utf8_event(piece)
                                                                  : content_event(piece, model));
            }
            if (connected && script->fault == "cut_mid_line") {
                // The server dies in the middle of an event.
                write(R"(data: {"choices":[{"index":0,"delta":{"content":"abgeschn)");
                return false;
            }
            if (connected && script->fault == "long_line") {
                // Comes after the ordinary pieces, as one content event, and the stream then goes
                // on to its normal ending.
                connected = write(content_event(std::string(script->long_line_bytes, 'x'), model));
            }
            if (connected && script->fault == "idle") {
                // Silent, not even a keep-alive, until released (or for ten minutes at most).
                state.wait_for_release(request_id, kLongestIdle);
            }
            // Reached with connected false when a write failed earlier. The scripted drops above
            // return without marking the request, so "disconnected" in the log stands for a client
            // that left, not for a fault the test asked for.
            if (!connected || !hold_if_due(script->chunks.size()) ||
                !write(final_events(*script, model))) {
                state.mark_disconnected(request_id);
                return false;
            }
            sink.done();
            return true;
        });
}

void chat_completion(const httplib::Request& request, httplib::Response& response,
                     FakeState& state) {
    // Logged before the body is checked, so that refused requests can be read back too.
    const std::size_t request_id = state.record_request(request);
    const auto body = ordered_json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        answer_json(response, {{"error", "request body is not a JSON object"}}, 400);
        return;
    }
    // Taken only once the body has proved to be an object: a request refused with 400 uses up no
    // queued script.
    ReplyScript reply = state.next_reply();
    if (reply.status < 200 || reply.status > 299) {
        response.status = reply.status;
        response.set_content(reply.error_body, "text/plain");
        return;
    }
    if (body.value("stream", false)) {
        stream_reply(response, state, request_id, std::move(reply));
    } else {
        answer_json(response, one_shot_body(reply, model_name(state.launch().model_path)));
    }
}

// Called once for each server with the same state, so a request finds the same log and the same
// reply queue over either address.
void add_kobold_routes(httplib::Server& server, FakeState& state, const std::string& version) {
    server.Get("/api/extra/version", [&state, version](const auto& request, auto& response) {
        state.record_request(request);
        answer_json(response, {{"result", "KoboldCpp"}, {"version", version}});
    });
    server.Get("/api/v1/model", [&state](const auto& request, auto& response) {
        state.record_request(request);
        answer_json(response, {{"result", model_name(state.launch().model_path)}});
    });
    server.Get("/api/extra/true_max_context_length", [&state](const auto& request, auto& response) {
        state.record_request(request);
        answer_json(response, {{"value", state.launch().context_size}});
    });
    server.Post("/api/extra/tokencount", [&state](const auto& request, auto& response) {
        state.record_request(request);
        const auto body = ordered_json::parse(request.body, nullptr, false);
        // Anything but an object with a string prompt counts as 0 and still answers 200. The ids
        // are mere positions: a count of 3 gives [0, 1, 2].
        const int count = body.is_object() && body.contains("prompt") && body["prompt"].is_string()
                              ? token_estimate(body["prompt"].template get<std::string>())
                              : 0;
        ordered_json ids = ordered_json::array();
        for (int index = 0; index < count; ++index) {
            ids.push_back(index);
        }
        answer_json(response, {{"value", count}, {"ids", std::move(ids)}});
    });
    server.Post("/v1/chat/completions", [&state](const auto& request, auto& response) {
        chat_completion(request, response, state);
    });
    // Preflights from the web UI's own origin; every answer also carries the allow-origin header.
    server.Options(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.record_request(request);
        response.status = 204;
        response.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        response.set_header("Access-Control-Allow-Headers",
                            request.has_header("Access-Control-Request-Headers")
                                ? request.get_header_value("Access-Control-Request-Headers")
                                : "*");
        response.set_header("Access-Control-Max-Age", "600");
    });
}

// These handlers do not log their requests, so a test's own steering calls stay out of the traffic
// it reads back.
void add_fake_routes(httplib::Server& server, FakeState& state) {
    server.Get("/__fake/launch", [&state](const auto&, auto& response) {
        answer_json(response, to_json(state.launch()));
    });
    server.Get("/__fake/requests",
               [&state](const auto&, auto& response) { answer_json(response, state.requests()); });
    server.Post("/__fake/replies", [&state](const auto& request, auto& response) {
        try {
            const auto body = nlohmann::json::parse(request.body);
            std::vector<ReplyScript> replies;
            // A single script may come without an array and is wrapped here. All scripts are
            // parsed before the first is queued, so one bad element answers 400 and leaves the
            // queue as it was.
            for (const auto& script : body.is_array() ? body : nlohmann::json::array({body})) {
                replies.push_back(parse_reply_script(script));
            }
            state.queue_replies(std::move(replies));
            answer_json(response, {{"queued", body.is_array() ? body.size() : 1}});
        } catch (const nlohmann::json::exception& error) {
            answer_json(response, {{"error", error.what()}}, 400);
        }
    });
    server.Post("/__fake/release", [&state](const auto&, auto& response) {
        // Frees only requests that have already been logged. A release posted too early does
        // nothing for a later stream, so a test should first see the request in the log.
        state.release_held();
        answer_json(response, ordered_json::object());
    });
    server.Post("/__fake/reset", [&state](const auto&, auto& response) {
        state.reset();
        answer_json(response, ordered_json::object());
    });
}

bool bind(httplib::Server& server, const char* host, int port) {
    // For port 0 the system picks a free port and the call returns its number, negative on
    // failure; a fixed port gives a plain bool.
    const bool bound =
        port == 0 ? server.bind_to_any_port(host) > 0 : server.bind_to_port(host, port);
    if (!bound) {
        std::cerr << "fake-koboldcpp: cannot listen on " << host << " port " << port << '\n';
    }
    return bound;
}

}  // namespace

int serve(FakeState& state, const std::string& version) {
    httplib::Server ipv4;
    httplib::Server ipv6;
    for (httplib::Server* server : {&ipv4, &ipv6}) {
        // Address reuse only: the library's default also shares the port with any other server
        // that asks, and a second fake must fail to listen as a second KoboldCpp would.
        server->set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        server->set_default_headers({{"Access-Control-Allow-Origin", "*"}});
        add_kobold_routes(*server, state, version);
        add_fake_routes(*server, state);
    }
    const int port = state.launch().port;
    // Both addresses are bound before either one serves, so a failure can return here with no
    // thread to stop.
    if (!bind(ipv4, "127.0.0.1", port) || !bind(ipv6, "::1", port)) {
        return 1;
    }
    // listen_after_bind blocks until its server stops, so the second server needs a thread of its
    // own.
    std::thread ipv6_listener([&ipv6] { ipv6.listen_after_bind(); });
    ipv4.listen_after_bind();
    // The stop must come before the join, which would otherwise wait for a listener that nobody
    // ends.
    ipv6.stop();
    ipv6_listener.join();
    return 0;
}

}  // namespace zanto::fake_kobold
