/*
 * Collects memory, processor and system name facts from files below a given root, so another
 * directory tree can stand in for the real one. The kernel's tables are read whole, cut into key
 * and value, and handed to a visitor that picks the keys it knows. A table that cannot be read
 * leaves its facts as they were initialised.
 */
#include "platform/system_facts.h"

#include <charconv>
#include <set>
#include <string_view>
#include <utility>

#include "platform/linux/os_release.h"
#include "platform/linux/text_file.h"

namespace zanto::platform {
namespace {

// Both parts are views into the text read; they must not outlive it.
struct Field {
    std::string_view key;
    std::string_view value;
};

// One "key : value" line of the kernel's tables; none for a line without ":".
std::optional<Field> field_of(std::string_view line) {
    // The first colon divides, so a value may hold further ones.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    return Field{trim_ascii(line.substr(0, colon)), trim_ascii(line.substr(colon + 1))};
}

template <class Visit>
void for_each_field(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        // A last line without a line break is still visited: `end` is npos then, and the whole
        // rest is taken and removed.
        const std::size_t end = text.find('\n');
        if (const auto field = field_of(text.substr(0, end))) {
            visit(*field);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// Reads the leading digits and ignores what follows: "24682080 kB" gives 24682080. Empty text, a
// sign or a figure beyond 64 bits gives none.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop == text.data()) {
        return std::nullopt;
    }
    return value;
}

// "MemTotal:  24682080 kB": kibibytes; a figure that does not fit in bytes counts as unknown.
std::uint64_t kibibytes_as_bytes(std::string_view value) {
    const auto kibibytes = number(value);
    // Tested before multiplying, which would wrap around: 24682080 becomes 25274449920, while
    // anything above the limit becomes 0.
    if (!kibibytes || *kibibytes > UINT64_MAX / 1024) {
        return 0;
    }
    return *kibibytes * 1024;
}

void read_memory(const std::filesystem::path& root, SystemFacts& facts) {
    const auto meminfo = read_text_file(root / "proc/meminfo");
    if (!meminfo) {
        return;
    }
    for_each_field(*meminfo, [&facts](const Field& field) {
        if (field.key == "MemTotal") {
            facts.total_memory_bytes = kibibytes_as_bytes(field.value);
        } else if (field.key == "MemAvailable") {
            facts.available_memory_bytes = kibibytes_as_bytes(field.value);
        }
    });
}

// Every "processor" line opens the next logical processor; its "model name" is the brand, and its
// "physical id" with its "core id" names the core it runs on.
void read_processors(const std::filesystem::path& root, SystemFacts& facts) {
    const auto cpuinfo = read_text_file(root / "proc/cpuinfo");
    if (!cpuinfo) {
        return;
    }
    // Logical processors sharing a core collapse into one pair: core ids 0, 0, 1, 1 in package 0
    // count as two cores. The views point into `cpuinfo`, which outlives the set.
    std::set<std::pair<std::string_view, std::string_view>> cores;
    // Stands in when a processor has no "physical id"; that line must come before "core id" to
    // count.
    std::string_view package = "0";
    for_each_field(*cpuinfo, [&](const Field& field) {
        if (field.key == "processor") {
            // Added empty, so a processor without a "model name" is still counted.
            facts.processor_brands.emplace_back();
            package = "0";
        } else if (facts.processor_brands.empty()) {
            return;
        } else if (field.key == "model name") {
            facts.processor_brands.back() = field.value;
        } else if (field.key == "physical id") {
            package = field.value;
        } else if (field.key == "core id") {
            cores.emplace(package, field.value);
        }
    });
    // Without any "core id" the number of cores stays as initialised rather than becoming zero.
    if (!cores.empty()) {
        facts.physical_cores = cores.size();
    }
}

}  // namespace

SystemFacts read_system_facts(const std::filesystem::path& root) {
    SystemFacts facts;
    read_memory(root, facts);
    read_processors(root, facts);
    facts.os_name = read_os_name(root);
    return facts;
}

}  // namespace zanto::platform
