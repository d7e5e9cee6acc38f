// The key-value store as the web UI uses it: its debounced save writes all 43 state values in one
// batch, and its start-up reads them one by one and learns which stored chats stand as it writes
// them.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "command_harness.h"
#include "state/written_json.h"

namespace {

using zanto::core::Json;

constexpr std::size_t kBatchEntries = 43;
constexpr std::size_t kBatchBytes = 10'000'000;
constexpr std::size_t kLargeValueBytes = 1'000'000;
constexpr std::size_t kStoredChats = 40;
constexpr std::size_t kMessagesPerChat = 60;

// The seed only shifts where the alphabet starts: seed 0 gives "abc…", while 'c' is 99 and 99 % 26
// = 21, so that text starts with 'v'. The result is plain lower-case ASCII, so its size in bytes
// is exactly the one asked for and JSON needs no escapes for it.
std::string text_of_size(std::size_t size, char seed) {
    std::string text(size, ' ');
    for (std::size_t index = 0; index < size; ++index) {
        text[index] = static_cast<char>('a' + (static_cast<std::size_t>(seed) + index) % 26);
    }
    return text;
}

Json full_state_batch() {
    Json entries = Json::array();
    for (std::size_t index = 0; index < kBatchEntries; ++index) {
        // The first entry takes the remainder, so that the values add up to exactly kBatchBytes,
        // the figure the throughput is computed from: 10,000,000 / 43 is 232,558 with 6 left over,
        // which makes entry 0 232,564 bytes long.
        const std::size_t size =
            kBatchBytes / kBatchEntries + (index == 0 ? kBatchBytes % kBatchEntries : 0);
        entries.push_back(Json{{"key", "holma_rp_key_" + std::to_string(index)},
                               {"value", text_of_size(size, static_cast<char>(index))}});
    }
    return Json{{"entries", std::move(entries)}};
}

// Marks the run as failed but does not leave the caller's loop. Called before the loop, a failure
// keeps the loop from running at all.
void check(benchmark::State& state, const zanto::core::Result<Json>& answer) {
    if (!answer) {
        state.SkipWithError(answer.error().c_str());
    }
}

void save_state_batch_43_entries_10mb(benchmark::State& state) {
    zanto::testing::CommandHarness harness;
    // Built once outside the timed loop, so generating 10 MB of text is not measured; each
    // iteration sends the same keys and values again.
    const Json args = full_state_batch();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        check(state, harness.call("save_state_batch", args));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBatchBytes));
}
BENCHMARK(save_state_batch_43_entries_10mb)->Unit(benchmark::kMillisecond)->UseRealTime();

void get_state_1mb_value(benchmark::State& state) {
    zanto::testing::CommandHarness harness;
    // The value must be stored under the key that the loop reads, or there is nothing to measure.
    check(state, harness.call("save_state", Json{{"key", "holma_rp_chats"},
                                                 {"value", text_of_size(kLargeValueBytes, 'c')}}));
    const Json args{{"key", "holma_rp_chats"}};
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto answer = harness.call("get_state", args);
        check(state, answer);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(get_state_1mb_value)->Unit(benchmark::kMillisecond)->UseRealTime();

// A chat as the page writes it: short fields, numbers, and message texts with line breaks,
// quotes, umlauts and an emoji, so that escapes and multi-byte characters come often.
std::string stored_chat(std::size_t chat) {
    Json messages = Json::array();
    for (std::size_t index = 0; index < kMessagesPerChat; ++index) {
        std::string text;
        for (std::size_t line = 0; line < 6; ++line) {
            // Each of the six lines holds two quotes and a line break, so a message needs 18
            // escapes once it is dumped.
            text +=
                "\"Hältst du das für klug?\", fragt sie 😀 und sieht über das Tal, wo die "
                "Nebel sich lichten und die Glocken der Stadt läuten.\n";
        }
        messages.push_back({{"id", "m" + std::to_string(chat) + "-" + std::to_string(index)},
                            {"role", index % 2 == 0 ? "user" : "assistant"},
                            {"text", std::move(text)},
                            {"createdAt", 1'766'100'000'000 + index * 61'000},
                            {"edited", index % 7 == 0},
                            {"rating", nullptr}});
    }
    const Json record{{"id", "chat-" + std::to_string(chat)},
                      {"title", "Die Reise nach Süden " + std::to_string(chat)},
                      {"temperature", 0.75},
                      {"messages", std::move(messages)}};
    return record.dump();
}

void written_lengths_of_40_stored_chats(benchmark::State& state) {
    std::vector<std::string> chats;
    std::size_t bytes = 0;
    for (std::size_t chat = 0; chat < kStoredChats; ++chat) {
        chats.push_back(stored_chat(chat));
        // Counts UTF-8 bytes for the throughput; the length that written_length answers is in
        // UTF-16 units and is smaller for umlauts and emoji.
        bytes += chats.back().size();
    }
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        for (const std::string& chat : chats) {
            const auto length = zanto::state::written_length(chat);
            // A refusal may end the reading early and would pass for a fast run, so it has to fail
            // the benchmark.
            if (!length) {
                state.SkipWithError("a chat written as the page writes it was refused");
            }
            benchmark::DoNotOptimize(length);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(written_lengths_of_40_stored_chats)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
