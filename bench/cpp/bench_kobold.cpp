// The local model server's hot paths: the model picker reads a model file's metadata before every
// start, and the health poll asks for the system figures every 2 seconds.

#include <benchmark/benchmark.h>

#include "command_harness.h"
#include "kobold/hardware_report.h"
#include "kobold/testing/gguf_writer.h"

namespace {

using zanto::core::Json;
using zanto::kobold::testing::GgufWriter;

constexpr std::uint64_t kModelBytes = 2ULL * 1024 * 1024 * 1024;
constexpr std::uint64_t kEntryCount = 5000;
constexpr std::uint64_t kVocabularySize = 32000;
constexpr std::uint32_t kUint32 = 4;
constexpr std::uint32_t kFloat32 = 6;

// A model header as large models have them: the wanted texts, a vocabulary of 32,000 tokens, score
// arrays and thousands of numbers and texts, then 2 GB of tensor data as a hole.
void write_model(const std::filesystem::path& path) {
    GgufWriter model(path);
    model.header(3, kEntryCount)
        .string_entry("general.architecture", "llama")
        .string_entry("general.name", "Benchmark 7B")
        .string_entry("tokenizer.chat_template",
                      "{% for message in messages %}{{ message.content }}{% endfor %}")
        .entry("tokenizer.ggml.tokens", GgufWriter::kArray)
        .u32(GgufWriter::kString)
        .u64(kVocabularySize);
    for (std::uint64_t token = 0; token < kVocabularySize; ++token) {
        model.string("tok" + std::to_string(token));
    }
    model.entry("tokenizer.ggml.scores", GgufWriter::kArray)
        .u32(kFloat32)
        .u64(kVocabularySize)
        .zeros(kVocabularySize * 4);
    for (std::uint64_t entry = 5; entry < kEntryCount; ++entry) {
        if (entry % 2 == 0) {
            model.entry("layer." + std::to_string(entry) + ".size", kUint32).u32(4096);
        } else {
            model.string_entry("layer." + std::to_string(entry) + ".name",
                               "a text value of some length, as model cards write them");
        }
    }
    model.zeros(kModelBytes);
    model.finish();
}

void read_gguf_metadata_2gb_5000_entries(benchmark::State& state) {
    zanto::testing::CommandHarness harness;
    const auto model = harness.folder() / "benchmark.gguf";
    write_model(model);
    const Json args{{"modelPath", model.string()}};
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto answer = harness.call("read_gguf_metadata", args);
        if (!answer) {
            state.SkipWithError(answer.error().c_str());
        }
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(read_gguf_metadata_2gb_5000_entries)->Unit(benchmark::kMillisecond)->UseRealTime();

void get_system_info_without_nvidia_smi(benchmark::State& state) {
    // An empty search path: no nvidia-smi to run, as on machines without an NVIDIA driver.
    const zanto::platform::SystemSources machine{"/", ""};
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        benchmark::DoNotOptimize(zanto::kobold::get_system_info(machine));
    }
}
BENCHMARK(get_system_info_without_nvidia_smi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
