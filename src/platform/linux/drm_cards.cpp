/*
 * Builds the list of graphics cards from sysfs: the entries of sys/class/drm are filtered by name,
 * sorted by number and then read one by one. An attribute that is missing or malformed leaves only
 * its own field empty, whereas a failure while listing the folder discards the whole result.
 */
#include "platform/drm_cards.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/linux/text_file.h"

namespace zanto::platform {
namespace {

// The number of "card<N>"; none for connectors ("card0-HDMI-A-1") and render nodes.
std::optional<unsigned> card_number(std::string_view name) {
    constexpr std::string_view kPrefix = "card";
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) {
        return std::nullopt;
    }
    unsigned number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + kPrefix.size(), end, number);
    // For "card0-HDMI-A-1" parsing stops at the hyphen, short of the end, so the connector is
    // rejected.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

template <class Number>
std::optional<Number> read_number(const std::filesystem::path& file, int base) {
    const auto text = read_text_file(file);
    if (!text) {
        return std::nullopt;
    }
    std::string_view digits = trim_ascii(*text);
    // std::from_chars does not accept a "0x" prefix, so it is cut off first: "0x1002" is parsed as
    // "1002" in base 16 and gives 4098.
    if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) {
        digits.remove_prefix(2);
    }
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // Trailing characters and values too large for Number are refused rather than cut short, so
    // "0x12345" gives none for a 16-bit id.
    if (error != std::errc() || stop != end || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

DrmCard read_card(const std::filesystem::path& folder) {
    const std::filesystem::path device = folder / "device";
    std::error_code error;
    // The link's last path component is the driver's name; when the link cannot be read, the name
    // stays empty.
    const auto driver = std::filesystem::read_symlink(device / "driver", error);
    return DrmCard{
        .name = folder.filename().string(),
        .vendor_id = read_number<std::uint16_t>(device / "vendor", 16),
        .device_id = read_number<std::uint16_t>(device / "device", 16),
        .driver = error ? std::string() : driver.filename().string(),
        .memory_total_bytes = read_number<std::uint64_t>(device / "mem_info_vram_total", 10),
        .memory_used_bytes = read_number<std::uint64_t>(device / "mem_info_vram_used", 10),
    };
}

}  // namespace

std::optional<std::vector<DrmCard>> read_drm_cards(const std::filesystem::path& root) {
    const std::filesystem::path drm = root / "sys/class/drm";
    std::vector<std::pair<unsigned, std::filesystem::path>> numbered;
    std::error_code error;
    std::filesystem::directory_iterator entry(drm, error);
    // A missing folder means no cards, which callers can tell from the failure reported below.
    if (error == std::errc::no_such_file_or_directory) {
        return std::vector<DrmCard>();
    }
    for (const std::filesystem::directory_iterator end; !error && entry != end;
         entry.increment(error)) {
        if (const auto number = card_number(entry->path().filename().native())) {
            numbered.emplace_back(*number, entry->path());
        }
    }
    // An error ends the loop early, so the entries gathered up to then may be incomplete.
    if (error) {
        return std::nullopt;
    }
    // Pairs compare by number first, which puts card2 before card10; sorting by name would swap
    // them.
    std::sort(numbered.begin(), numbered.end());
    std::vector<DrmCard> cards;
    for (const auto& [number, folder] : numbered) {
        cards.push_back(read_card(folder));
    }
    return cards;
}

}  // namespace zanto::platform
