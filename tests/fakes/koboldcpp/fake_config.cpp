/*
 * Holds the built-in help text and works out how one copy of the fake behaves. Loading starts from
 * a full set of defaults and then replaces just the settings that the JSON file beside the
 * executable names. Content that does not parse or has the wrong type ends the process instead of
 * returning a half-filled configuration.
 */
#include "fake_config.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace zanto::fake_kobold {

// A const object at namespace scope is private to its file by default; the extern declaration in
// the header is what makes this one visible elsewhere.
const char* const kDefaultHelp =
    R"(usage: koboldcpp [-h] [--model [filenames] ...] [--port [portnumber]] [--contextsize [256 to 262144]]
                 [--threads [threads]] [--usecuda [[lowvram|normal] [main GPU ID] ...]]
                 [--usevulkan [[Device IDs] ...]] [--usecpu] [--gpulayers [[GPU layers]]]
                 [--blasbatchsize {-1,16,32,64,128,256,512,1024,2048,4096}] [--noavx2]
                 [--failsafe] [--skiplauncher] [--jinja] [--chatcompletionsadapter [filename]]
                 [--version] [model_param] [port_param]

KoboldCpp Server (a test double)

options:
  -h, --help            show this help message and exit
  --port [portnumber]   Port to listen on.
  --contextsize [256 to 262144]
                        Controls the memory allocated for maximum context size.
  --threads [threads]   Use a custom number of threads.
  --usecuda [[lowvram|normal] [main GPU ID] ...]
                        Use CUDA for GPU acceleration.
  --usevulkan [[Device IDs] ...]
                        Use Vulkan for GPU acceleration.
  --usecpu              Do not use any GPU acceleration (CPU only).
  --gpulayers [[GPU layers]]
                        Set number of layers to offload to GPU.
  --blasbatchsize {-1,16,32,64,128,256,512,1024,2048,4096}
                        Sets the batch size used in batched processing.
  --noavx2              Do not use AVX2 instructions.
  --failsafe            Use failsafe mode, extremely slow CPU only compatibility mode.
  --skiplauncher        Doesn't display or use the GUI launcher.
  --jinja               Enables using jinja chat templates from the model file.
  --chatcompletionsadapter [filename]
                        Select an optional chat completions adapter.
  --version             Show the version and exit.
)";

namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
    std::cerr << "fake-koboldcpp: " << file.string() << ": " << why << '\n';
    std::exit(2);
}

}  // namespace

FakeConfig load_fake_config(const std::filesystem::path& own_path) {
    FakeConfig config{.help = kDefaultHelp,
                      .version = std::string(kDefaultVersion) + "\n",
                      .record = own_path.string() + ".fake-runs.jsonl"};
    // The suffix is added to the whole file name, so a copy at /tmp/a/koboldcpp reads
    // /tmp/a/koboldcpp.fake.json.
    const std::filesystem::path file = own_path.string() + ".fake.json";
    std::ifstream input(file);
    // A file that cannot be opened gives the defaults without a message.
    if (!input) {
        return config;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(input);
        // value() falls back only when the key is absent. A present key of the wrong type, or a
        // document that is not an object, throws and ends in refuse() below.
        config.help = json.value("help", config.help);
        config.help_on_stderr = json.value("help_stream", "stdout") == "stderr";
        // Three cases: an absent key keeps the default with its line break, null makes the version
        // empty, and a string is taken exactly as written, with no line break added.
        if (json.contains("version")) {
            config.version = json["version"].is_null()
                                 ? std::nullopt
                                 : std::optional(json["version"].get<std::string>());
        }
        config.exit_code = json.value("exit_code", 0);
        config.load_ms = json.value("load_ms", 0);
        config.spawn_helper = json.value("spawn_helper", false);
        config.record = json.value("record", config.record.string());
    } catch (const nlohmann::json::exception& error) {
        refuse(file, error.what());
    }
    return config;
}

}  // namespace zanto::fake_kobold
