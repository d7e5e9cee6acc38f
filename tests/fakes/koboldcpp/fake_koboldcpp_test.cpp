/*
 * Starts the fake KoboldCpp as a real process for each test and talks to it over HTTP. The tests
 * script replies through the /__fake/ paths, send requests as a client would, and compare the
 * answers, event streams and request log. Because the port is fixed, two of these tests cannot run
 * at the same time on one machine. The fixture therefore waits for its own process to answer
 * before a test begins and kills it afterwards.
 */
#include <chrono>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "kobold/testing/fake_kobold.h"
#include "platform/spawn.h"
#include "temp_dir.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The fake's HTTP side as the web UI and its tests meet it, on port 5001.
class FakeKoboldServer : public ::testing::Test {
protected:
    void SetUp() override {
        const auto kobold = zanto::kobold::testing::place_fake_kobold(folder_.path(), "koboldcpp",
                                                                      {{"port", 5001}});
        auto started = zanto::platform::spawn_process(
            {.executable = kobold,
             .arguments = {"/models/Nemo-12B.Q4_K_M.gguf", "--contextsize", "4096"},
             .working_directory = std::nullopt,
             .standard_output = std::nullopt,
             .standard_error = std::nullopt});
        ASSERT_TRUE(started) << started.error();
        // Stored before the waiting starts, so that TearDown can still kill the process when an
        // assertion below ends SetUp early.
        server_.emplace(std::move(started).value());
        // Ready once our own fake answers: another program on the port must not pass for it.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!serves_our_fake()) {
            // An early exit ends the wait at once instead of letting it run to the deadline.
            ASSERT_EQ(*server_->try_exit_code(), std::nullopt)
                << "the fake could not listen; does another program hold port 5001?";
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the fake never answered";
            std::this_thread::sleep_for(20ms);
        }
    }

    bool serves_our_fake() {
        // While nothing listens yet the result is empty, which counts as not ready, and SetUp
        // tries again.
        const auto launch = ipv4_.Get("/__fake/launch");
        return launch && launch->status == 200 &&
               json::parse(launch->body, nullptr, false).value("pid", 0) == server_->id();
    }

    void TearDown() override {
        // Empty when the spawn itself failed, since googletest runs TearDown even after a fatal
        // failure in SetUp.
        if (server_) {
            server_->signal(SIGKILL);
            // Gives the process time to disappear, because the next test starts its own fake on
            // the same port.
            server_->wait_for_exit(2s);
            (void)server_->try_exit_code();
        }
    }

    json get_json(httplib::Client& client, const std::string& path) {
        const auto answer = client.Get(path);
        // A fatal assertion is only possible in functions returning void, so a failed request is
        // recorded here and the caller gets JSON null.
        EXPECT_TRUE(answer);
        return answer ? json::parse(answer->body) : json();
    }

    httplib::Result post(const std::string& path, const json& body) {
        return ipv4_.Post(path, body.dump(), "application/json");
    }

    // Declared before the server so that it is destroyed after it: the executable was started from
    // this folder.
    zanto::testing::TempDir folder_;
    std::optional<zanto::platform::ChildProcess> server_;
    httplib::Client ipv4_{"127.0.0.1", 5001};
    httplib::Client ipv6_{"::1", 5001};
};

// The "data:" payloads of a server-sent event stream, in order.
std::vector<std::string> data_payloads(const std::string& stream) {
    std::vector<std::string> payloads;
    std::istringstream lines(stream);
    std::string line;
    while (std::getline(lines, line)) {
        // Skips the blank lines between events and the keep-alive comments, which begin with a
        // colon. The prefix is six characters long, hence the offset below.
        if (line.starts_with("data: ")) {
            payloads.push_back(line.substr(6));
        }
    }
    return payloads;
}

TEST_F(FakeKoboldServer, ServesTheKoboldInterfaceOnBothLoopbackAddresses) {
    for (httplib::Client* client : {&ipv4_, &ipv6_}) {
        EXPECT_EQ(get_json(*client, "/api/extra/version"),
                  json({{"result", "KoboldCpp"}, {"version", "1.99.fake"}}));
    }
    EXPECT_EQ(get_json(ipv4_, "/api/v1/model"), json({{"result", "koboldcpp/Nemo-12B.Q4_K_M"}}));
    EXPECT_EQ(get_json(ipv6_, "/api/extra/true_max_context_length"), json({{"value", 4096}}));
    const auto count = post("/api/extra/tokencount", {{"prompt", "zwölf Zeichen"}});
    ASSERT_TRUE(count);
    // The text has 13 characters, and (13 + 3) / 4 gives 4.
    EXPECT_EQ(json::parse(count->body)["value"], 4);
    EXPECT_EQ(count->get_header_value("Access-Control-Allow-Origin"), "*");
}

TEST_F(FakeKoboldServer, StreamsCompletionsAsEventsEndingWithTheFinishReasonAndDone) {
    const auto answer =
        post("/v1/chat/completions", {{"messages", json::array()}, {"stream", true}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "text/event-stream");
    const auto payloads = data_payloads(answer->body);
    ASSERT_GE(payloads.size(), 3U);
    std::string text;
    // The last two payloads, the finish event and "[DONE]", are left out; the latter is not JSON
    // and would make the parser throw. Adding 2 to the index rather than subtracting it from the
    // size avoids unsigned wraparound.
    for (std::size_t index = 0; index + 2 < payloads.size(); ++index) {
        const json event = json::parse(payloads[index]);
        EXPECT_EQ(event["object"], "chat.completion.chunk");
        EXPECT_TRUE(event["choices"][0]["finish_reason"].is_null());
        text += event["choices"][0]["delta"]["content"].get<std::string>();
    }
    EXPECT_EQ(text, "This is the fake KoboldCpp speaking.");
    EXPECT_EQ(json::parse(payloads[payloads.size() - 2])["choices"][0]["finish_reason"], "stop");
    EXPECT_EQ(payloads.back(), "[DONE]");
}

TEST_F(FakeKoboldServer, AnswersOneShotCompletionsWithTheWholeMessageAndUsage) {
    const auto answer = post("/v1/chat/completions", {{"messages", json::array()}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
    const json body = json::parse(answer->body);
    EXPECT_EQ(body["choices"][0]["message"]["content"], "This is the fake KoboldCpp speaking.");
    EXPECT_EQ(body["choices"][0]["finish_reason"], "stop");
    // No count was scripted, so an estimate is expected: the text has 36 characters, and (36 + 3)
    // / 4 rounds down to 9.
    EXPECT_EQ(body["usage"]["completion_tokens"], 9);
}

TEST_F(FakeKoboldServer, PlaysQueuedRepliesInOrderThenTheDefault) {
    ASSERT_EQ(post("/__fake/replies", json::array({{{"chunks", {"Hal", "lo"}},
                                                    {"finish_reason", "length"},
                                                    {"completion_tokens", 2}},
                                                   {{"status", 503}, {"error_body", "busy"}}}))
                  ->status,
              200);
    const auto scripted = data_payloads(
        post("/v1/chat/completions", {{"stream", true}, {"messages", json::array()}})->body);
    // Two pieces, the finish event and "[DONE]".
    ASSERT_EQ(scripted.size(), 4U);
    EXPECT_EQ(json::parse(scripted[1])["choices"][0]["delta"]["content"], "lo");
    const json last = json::parse(scripted[2]);
    EXPECT_EQ(last["choices"][0]["finish_reason"], "length");
    EXPECT_EQ(last["usage"]["completion_tokens"], 2);

    const auto failed = post("/v1/chat/completions", {{"messages", json::array()}});
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, "busy");
    // Both scripted replies are used up by now, so the default answers again.
    EXPECT_EQ(post("/v1/chat/completions", {{"messages", json::array()}})->status, 200);
    EXPECT_EQ(post("/__fake/replies", {{"chunks", "not a list"}})->status, 400);
}

TEST_F(FakeKoboldServer, AnswersCorsPreflights) {
    // A browser sends this request by itself before a cross-origin POST with a JSON body, and
    // withholds the POST unless the answer allows the origin, method and headers.
    const auto answer =
        ipv4_.Options("/v1/chat/completions", {{"Origin", "zanto://app"},
                                               {"Access-Control-Request-Method", "POST"},
                                               {"Access-Control-Request-Headers", "content-type"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 204);
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Methods"), "GET, POST, OPTIONS");
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Headers"), "content-type");
}

TEST_F(FakeKoboldServer, HoldsAStreamAfterTheScriptedPiecesUntilAReleaseForIt) {
    post("/__fake/replies", {{"chunks", {"a", "b"}}, {"hold_after", 1}});
    // A release posted before the request arrived is not one for it.
    post("/__fake/release", json::object());
    // The reader thread appends to the text while the test polls it, so both sides take this lock.
    std::mutex mutex;
    std::string received;
    httplib::Request request;
    request.method = "POST";
    request.path = "/v1/chat/completions";
    request.body = json({{"stream", true}, {"messages", json::array()}}).dump();
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t,
                                   std::uint64_t) {
        const std::lock_guard lock(mutex);
        received.append(data, length);
        return true;
    };
    // Uses a client of its own, because the stream stays open while ipv4_ posts the release.
    std::thread reader([&request] { httplib::Client("127.0.0.1", 5001).send(request); });
    const auto seen = [&] {
        const std::lock_guard lock(mutex);
        return received;
    };
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The keep-alive comment shows that the fake has reached the hold. The deadline stops the test
    // from hanging if it never comes.
    while (seen().find(": keep-alive") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    // Copied before the release is posted, so that it shows only what arrived during the hold.
    const auto held = data_payloads(seen());
    post("/__fake/release", json::object());
    // Joined before the first assertion: a failing ASSERT returns at once, and destroying a thread
    // that is still joinable terminates the program.
    reader.join();
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(json::parse(held[0])["choices"][0]["delta"]["content"], "a");
    const auto whole = data_payloads(seen());
    ASSERT_EQ(whole.size(), 4U);
    EXPECT_EQ(json::parse(whole[1])["choices"][0]["delta"]["content"], "b");
    EXPECT_EQ(whole.back(), "[DONE]");
}

TEST_F(FakeKoboldServer, RecordsRequestsAndAClientThatLeavesAStream) {
    post("/__fake/replies", {{"chunks", {"a", "b", "c"}}, {"delay_ms", 400}});
    std::size_t received = 0;
    httplib::Request request;
    request.method = "POST";
    request.path = "/v1/chat/completions";
    request.body =
        json({{"stream", true}, {"messages", {{{"role", "user"}, {"content", "hi"}}}}}).dump();
    request.set_header("Content-Type", "application/json");
    request.content_receiver = [&received](const char*, std::size_t, std::uint64_t, std::uint64_t) {
        // The first call already makes this 1 < 1, which is false, so the client gives up the
        // request after its first piece of data.
        return ++received < 1;
    };
    ipv4_.send(request);

    json completion = json::object();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The fake may notice the departure only some time after the client has gone, so its log is
    // polled until the entry says so or the deadline passes.
    while (!completion.value("disconnected", false) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        for (const json& logged : get_json(ipv4_, "/__fake/requests")) {
            if (logged["path"] == "/v1/chat/completions") {
                // Later entries overwrite earlier ones, so the most recent completion request is
                // the one examined.
                completion = logged;
            }
        }
    }
    EXPECT_EQ(completion["disconnected"], true);
    EXPECT_EQ(completion["json"]["messages"][0]["content"], "hi");
    EXPECT_EQ(completion["headers"]["Content-Type"], "application/json");

    // Index 0 is the program, 1 the model path, 2 "--contextsize" and 3 its value, in the order
    // SetUp passes them.
    EXPECT_EQ(get_json(ipv4_, "/__fake/launch")["argv"][3], "4096");
    post("/__fake/reset", json::object());
    // An empty list also means that neither the reset nor this query appears in the log.
    EXPECT_EQ(get_json(ipv4_, "/__fake/requests"), json::array());
}

}  // namespace
