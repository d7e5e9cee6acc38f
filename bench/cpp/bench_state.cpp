// The key-value store as the web UI uses it: its debounced save writes all 43 state values in one
// batch, and its start-up reads them one by one.

#include <string>

#include <benchmark/benchmark.h>

#include "command_harness.h"

namespace {

using zanto::core::Json;

constexpr std::size_t kBatchEntries = 43;
constexpr std::size_t kBatchBytes = 10'000'000;
constexpr std::size_t kLargeValueBytes = 1'000'000;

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
        const std::size_t size =
            kBatchBytes / kBatchEntries + (index == 0 ? kBatchBytes % kBatchEntries : 0);
        entries.push_back(Json{{"key", "holma_rp_key_" + std::to_string(index)},
                               {"value", text_of_size(size, static_cast<char>(index))}});
    }
    return Json{{"entries", std::move(entries)}};
}

void check(benchmark::State& state, const zanto::core::Result<Json>& answer) {
    if (!answer) {
        state.SkipWithError(answer.error().c_str());
    }
}

void save_state_batch_43_entries_10mb(benchmark::State& state) {
    zanto::testing::CommandHarness harness;
    const Json args = full_state_batch();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        check(state, harness.call("save_state_batch", args));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBatchBytes));
}
BENCHMARK(save_state_batch_43_entries_10mb)->Unit(benchmark::kMillisecond)->UseRealTime();

void get_state_1mb_value(benchmark::State& state) {
    zanto::testing::CommandHarness harness;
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

}  // namespace

BENCHMARK_MAIN();
