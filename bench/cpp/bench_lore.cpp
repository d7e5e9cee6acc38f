// The lore client's costs: checking the largest lore entry file (2 MiB, under 10 ms), and reading
// an unannounced 50 MB answer, which must stop at the download's 2 MiB cap with under 3 MiB of
// memory growth (the counter peak_growth_KiB).

#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "fake_lore_service.h"
#include "lore/catalog_commands.h"
#include "lore/validate_lore_entry.h"
#include "temp_dir.h"

namespace {

// A file at every limit: 500,000 four-byte characters of content, 160 characters of name, 1,000
// of keywords, padded with blanks to exactly 2 MiB.
std::string largest_lore_file() {
    std::string content;
    content.reserve(2'000'000);
    for (int index = 0; index < 500'000; ++index) {
        content += "\xF0\x9F\x8C\x99";
    }
    std::string text = R"({"format":"zanto-lore-entry","formatVersion":1,"language":"de-CH",)"
                       R"("translation":{"sourceLanguage":"en","sourceEntryId":"mondturm-0001",)"
                       R"("sourceVersion":3,"method":"human"},"entry":{"name":")" +
                       std::string(160, 'N') + R"(","keywords":")" + std::string(1000, 'k') +
                       R"(","content":")" + content + "\"}}";
    text.resize(zanto::lore::kLoreEntryMaxBytes, ' ');
    return text;
}

void validate_2mib_lore_entry(benchmark::State& state) {
    const std::string text = largest_lore_file();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto checked = zanto::lore::validate_lore_entry(text);
        if (!checked) {
            state.SkipWithError(checked.error().c_str());
        }
        benchmark::DoNotOptimize(checked);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(validate_2mib_lore_entry)->Unit(benchmark::kMillisecond)->UseRealTime();

// A figure of /proc/self/status in KiB, such as "VmHWM".
long status_kib(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(name + ":")) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

// Lets the peak resident size start again from the present one.
void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void unannounced_50mb_answer_stops_at_cap(benchmark::State& state) {
    const zanto::testing::TempDir folder;
    zanto::fake_lore::FakeLoreService fake(folder.path());
    zanto::lore::LoreClientSettings client;
    client.connect_to = fake.connect_to();
    client.ca_file = fake.ca_file();
    long growth = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        fake.script("/lore/api/download.php",
                    zanto::fake_lore::ScriptedReply().filled_to(50'000'000).chunked());
        reset_peak();
        const long before = status_kib("VmRSS");
        auto answer = zanto::lore::download_web_lore("mondturm-0001", client);
        growth = std::max(growth, status_kib("VmHWM") - before);
        if (answer ||
            answer.error() != "Die Antwort von ZANTO überschreitet das zulässige Größenlimit.") {
            state.SkipWithError("the answer was not stopped at the cap");
        }
        benchmark::DoNotOptimize(answer);
    }
    state.counters["peak_growth_KiB"] = static_cast<double>(growth);
}
BENCHMARK(unannounced_50mb_answer_stops_at_cap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
