// Data protection's costs: sealing and opening the largest value the web UI writes (a 10 MB
// record, which must each stay under 40 ms), and one password derivation as every new password
// and recovery key gets it.

#include <string>

#include <benchmark/benchmark.h>

#include "protection/password_key.h"
#include "protection/protected_value.h"
#include "protection/random_bytes.h"

namespace {

using zanto::protection::bytes_of;

constexpr std::size_t kValueBytes = 10'000'000;
constexpr std::string_view kStateKey = "holma_rp_chats";

// JSON-like text, as the stored records are.
std::string record_text(std::size_t size) {
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        text += R"({"id":"m)" + std::to_string(text.size()) +
                R"(","text":"Die Nebel lichten sich über dem Tal."},)";
    }
    text.resize(size);
    return text;
}

void seal_10mb_value(benchmark::State& state) {
    const auto key = std::move(zanto::protection::random_data_key()).value();
    const std::string value = record_text(kValueBytes);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto sealed =
            zanto::protection::encrypt_protected_value(key, bytes_of(kStateKey), bytes_of(value));
        if (!sealed) {
            state.SkipWithError(sealed.error().c_str());
        }
        benchmark::DoNotOptimize(sealed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kValueBytes));
}
BENCHMARK(seal_10mb_value)->Unit(benchmark::kMillisecond)->UseRealTime();

void open_10mb_value(benchmark::State& state) {
    const auto key = std::move(zanto::protection::random_data_key()).value();
    const std::string sealed =
        std::move(zanto::protection::encrypt_protected_value(key, bytes_of(kStateKey),
                                                             bytes_of(record_text(kValueBytes))))
            .value();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto opened = zanto::protection::decrypt_protected_value(key, bytes_of(kStateKey), sealed);
        if (!opened) {
            state.SkipWithError(opened.error().c_str());
        }
        benchmark::DoNotOptimize(opened);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kValueBytes));
}
BENCHMARK(open_10mb_value)->Unit(benchmark::kMillisecond)->UseRealTime();

void derive_password_key_600000_iterations(benchmark::State& state) {
    const auto salt = std::move(zanto::protection::random_salt()).value();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        auto key = zanto::protection::derive_password_key(
            bytes_of("ein langes Passwort"), salt, zanto::protection::kNewDerivationIterations);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(derive_password_key_600000_iterations)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
