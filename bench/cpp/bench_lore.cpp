// The lore client's costs: checking the largest lore entry file (2 MiB, under 10 ms), and reading
// an unannounced 50 MB answer, which must stop at the download's 2 MiB cap with under 3 MiB of
// memory growth (the counter answer_growth_KiB: the peak over a small download's, each measured in
// a child process).

#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fake_lore_process.h"
#include "lore/catalog_commands.h"
#include "lore/validate_lore_entry.h"
#include "temp_dir.h"

namespace {

// A figure of /proc/self/status in KiB, such as "VmRSS".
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

// Runs `work` in a child process and answers how far the child's resident memory rose above what
// it held when the work began, in KiB (negative when the work failed). The kernel's own peak of a
// finished child is exact, where sampling a running process misses short peaks.
template <class Work>
long peak_growth_kib(Work work) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = status_kib("VmRSS");
        const bool done = work();
        const long sent = done ? before : -1;
        const bool written = ::write(channel[1], &sent, sizeof sent) == sizeof sent;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    long before = -1;
    const bool read = ::read(channel[0], &before, sizeof before) == sizeof before;
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return read && before >= 0 ? usage.ru_maxrss - before : -1;
}

void unannounced_50mb_answer_stops_at_cap(benchmark::State& state) {
    // The fake in a process of its own: only the client's memory is measured.
    const zanto::testing::TempDir folder;
    const zanto::fake_lore::FakeLoreProcess fake(FAKE_LORE_SERVICE_PATH, folder.path());
    zanto::lore::LoreClientSettings client;
    client.connect_to = fake.connect_to();
    client.ca_file = fake.ca_file();
    // One small download first: what the TLS library and the client set up once per process is
    // not growth caused by the answer.
    if (!zanto::lore::download_web_lore("mondturm-0001", client)) {
        state.SkipWithError("the warm-up download failed");
    }
    long growth = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        fake.script("/lore/api/download.php", {{"fillTo", 50'000'000}, {"chunked", true}});
        const long grown = peak_growth_kib([&client] {
            const auto answer = zanto::lore::download_web_lore("mondturm-0001", client);
            return !answer && answer.error() ==
                                  "Die Antwort von ZANTO überschreitet das zulässige Größenlimit.";
        });
        if (grown < 0) {
            state.SkipWithError("the answer was not stopped at the cap");
        }
        growth = std::max(growth, grown);
    }
    // The same for a small download: what one request costs whatever its answer.
    const long small = peak_growth_kib(
        [&client] { return zanto::lore::download_web_lore("mondturm-0001", client).has_value(); });
    state.counters["peak_growth_KiB"] = static_cast<double>(growth);
    state.counters["small_download_growth_KiB"] = static_cast<double>(small);
    // What the 50 MB answer adds over any request: the figure that must stay under 3 MiB.
    state.counters["answer_growth_KiB"] = static_cast<double>(growth - small);
}
BENCHMARK(unannounced_50mb_answer_stops_at_cap)->Unit(benchmark::kMillisecond)->UseRealTime();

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

}  // namespace

BENCHMARK_MAIN();
