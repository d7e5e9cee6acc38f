/*
 * Asks nvidia-smi for its GPUs as comma-separated lines and turns each usable line into a GpuInfo.
 * A program that is missing, fails or exits with another code than 0 gives an empty list instead
 * of an error, so callers cannot tell these cases from a machine without such a GPU.
 */
#include "kobold/nvidia_smi.h"

#include <charconv>

#include "core/unicode_text.h"
#include "kobold/program_text.h"
#include "platform/find_program.h"
#include "platform/program_runner.h"

namespace zanto::kobold {
namespace {

constexpr auto kNvidiaSmiLimit = std::chrono::seconds(3);

// An empty line still gives one empty part, and a comma at the end adds an empty last one.
std::vector<std::string_view> split_at_commas(std::string_view line) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t comma = line.find(',');
        parts.push_back(core::trim_unicode_whitespace(line.substr(0, comma)));
        if (comma == std::string_view::npos) {
            return parts;
        }
        line.remove_prefix(comma + 1);
    }
}

// An optional "+" and one or more ASCII digits, nothing else, within 64 bits: "[N/A]", "-1" and
// "1.5" are no figures.
std::optional<std::uint64_t> mebibytes(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing "1.5" reads 1 and stops at the point, so stop differs from end and the text is
    // refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// "0, Card A, 512, 8192" gives id "nvidia-0" with 512 used and 8192 total. An unreadable figure
// leaves just that field none, while an empty name or another number of parts drops the line.
std::optional<GpuInfo> parse_nvidia_smi_line(std::string_view line) {
    const auto parts = split_at_commas(line);
    if (parts.size() != 4 || parts[1].empty()) {
        return std::nullopt;
    }
    return GpuInfo{.id = "nvidia-" + std::string(parts[0]),
                   .name = std::string(parts[1]),
                   .vendor = "nvidia",
                   .vram_used = mebibytes(parts[2]),
                   .vram_total = mebibytes(parts[3])};
}

std::vector<GpuInfo> query_nvidia_smi(const platform::SystemSources& sources) {
    const auto program = platform::find_program("nvidia-smi", sources.program_search_path);
    if (!program) {
        return {};
    }
    const auto output =
        platform::run_with_timeout({.label = "nvidia-smi",
                                    .executable = *program,
                                    .arguments = {"--query-gpu=index,name,memory.used,memory.total",
                                                  "--format=csv,noheader,nounits"}},
                                   kNvidiaSmiLimit);
    if (!output || output->exit_code != 0) {
        return {};
    }
    std::vector<GpuInfo> gpus;
    const std::string text = combine_output(*output);
    for (const std::string_view line : core::split_lines(text)) {
        // Lines that do not parse are skipped, the others are kept in output order.
        if (auto gpu = parse_nvidia_smi_line(line)) {
            gpus.push_back(std::move(*gpu));
        }
    }
    return gpus;
}

}  // namespace zanto::kobold
