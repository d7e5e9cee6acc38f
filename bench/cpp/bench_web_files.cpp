// Serving the page's files from the embedded table: a 1 MB script, as the window answers the
// page's request for it (look-up, Brotli decompression, content type).

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "brotli_compress.h"
#include "shell/content_security_policy.h"
#include "shell/web_files.h"

namespace {

constexpr std::size_t kScriptBytes = 1'000'000;

// Minified-looking code from a fixed seed: names, numbers and punctuation vary the way a bundle's
// do, so it compresses about as well as a real one (a repeated snippet would compress far better).
std::string generated_script() {
    std::uint64_t state = 0x9e3779b97f4a7c15ULL;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const std::vector<std::string> words{"const ", "let ", "return ", "function ", "if(",   "else{",
                                         "=>",     "===",  ".map(",   ".length",   "this.", "null",
                                         "}",      ";",    ",",       "(",         ")",     "\""};
    std::string script;
    script.reserve(kScriptBytes + 32);
    while (script.size() < kScriptBytes) {
        const auto pick = next();
        if (pick % 3 == 0) {
            script += words[(pick >> 8) % words.size()];
        } else if (pick % 3 == 1) {
            script += static_cast<char>('a' + (pick >> 8) % 26);
            script += static_cast<char>('a' + (pick >> 16) % 26);
        } else {
            script += std::to_string((pick >> 8) % 1000);
        }
    }
    script.resize(kScriptBytes);
    return script;
}

void serve_one_megabyte_script(benchmark::State& state) {
    const std::string script = generated_script();
    const std::string page = "<!doctype html><script type=module src=/assets/index.js></script>";
    const std::string compressed_script = zanto::embed::brotli_compress(script);
    const std::string compressed_page = zanto::embed::brotli_compress(page);
    const std::vector<zanto::shell::EmbeddedFile> table{
        {"/assets/index.js", compressed_script, script.size()},
        {"/index.html", compressed_page, page.size()},
    };
    const zanto::shell::WebFiles files(table, zanto::shell::content_security_policy_header());
    for (auto _ : state) {
        auto response = files.serve("/assets/index.js");
        if (!response || response->body.size() != kScriptBytes) {
            state.SkipWithError("the script was not served");
            break;
        }
        benchmark::DoNotOptimize(response->body.data());
    }
    state.counters["compressed_bytes"] = static_cast<double>(compressed_script.size());
}

BENCHMARK(serve_one_megabyte_script)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
