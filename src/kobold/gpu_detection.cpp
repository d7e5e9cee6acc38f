/*
 * Builds one list of graphics adapters from two sources, the display devices read under the given
 * root and the records of nvidia-smi. Each display device first becomes an adapter with its memory
 * in MiB; the records then replace the adapters they match or join the end of the list. The result
 * also tells whether the devices could be read, so an empty list after a failed read differs from
 * that of a machine without cards.
 */
#include "kobold/gpu_detection.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/unicode_text.h"
#include "kobold/nvidia_smi.h"

namespace zanto::kobold {
namespace {

struct Maker {
    std::string_view vendor;
    std::string_view label;
};

// A missing id counts as 0, which no case lists, so it ends as "other". The empty label there
// makes map_drm_card fall back to the driver or card name.
Maker maker_of(const std::optional<std::uint16_t>& vendor_id) {
    switch (vendor_id.value_or(0)) {
        case 0x10DE:
            return {"nvidia", "NVIDIA"};
        case 0x1002:
        case 0x1022:
            return {"amd", "AMD"};
        case 0x8086:
            return {"intel", "Intel"};
        default:
            return {"other", ""};
    }
}

std::string pci_ids(std::uint16_t vendor_id, std::uint16_t device_id) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "[%04x:%04x]", vendor_id, device_id);
    return text.data();
}

// Rounds down to whole MiB: 17163091968 bytes give 16368. None stays none instead of 0, because
// merge_nvidia_records looks for adapters without a total.
std::optional<std::uint64_t> in_mebibytes(const std::optional<std::uint64_t>& bytes) {
    return bytes ? std::optional(*bytes / kMebibyte) : std::nullopt;
}

}  // namespace

std::optional<GpuInfo> map_drm_card(std::size_t position, const platform::DrmCard& card) {
    if (card.driver == "simpledrm") {
        return std::nullopt;
    }
    const Maker maker = maker_of(card.vendor_id);
    std::string name(!maker.label.empty()   ? maker.label
                     : !card.driver.empty() ? std::string_view(card.driver)
                                            : std::string_view(card.name));
    if (card.vendor_id && card.device_id) {
        name += " " + pci_ids(*card.vendor_id, *card.device_id);
    }
    return GpuInfo{.id = "linux-" + std::to_string(position),
                   .name = std::move(name),
                   .vendor = std::string(maker.vendor),
                   .vram_used = in_mebibytes(card.memory_used_bytes),
                   .vram_total = in_mebibytes(card.memory_total_bytes)};
}

std::vector<GpuInfo> merge_nvidia_records(std::vector<GpuInfo> adapters,
                                          std::vector<GpuInfo> nvidia_records) {
    // Runs parallel to adapters: an entry turns false once its place holds a record, so a second
    // card of the same name cannot overwrite the first.
    std::vector<bool> open(adapters.size(), true);
    for (GpuInfo& record : nvidia_records) {
        const auto takes_record = [&](std::size_t index) {
            const GpuInfo& adapter = adapters[index];
            return open[index] && (core::equals_ignoring_ascii_case(adapter.name, record.name) ||
                                   (adapter.vendor == "nvidia" && !adapter.vram_total));
        };
        std::size_t index = 0;
        while (index < adapters.size() && !takes_record(index)) {
            ++index;
        }
        if (index < adapters.size()) {
            adapters[index] = std::move(record);
            open[index] = false;
        } else {
            adapters.push_back(std::move(record));
            // Keeps both vectors equally long, as takes_record indexes them together, and closes
            // the new entry to later records.
            open.push_back(false);
        }
    }
    return adapters;
}

GpuDetection detect_gpus(const platform::SystemSources& sources) {
    auto nvidia_records = query_nvidia_smi(sources);
    const auto cards = platform::read_drm_cards(sources.root);
    std::vector<GpuInfo> adapters;
    // The position also counts skipped devices: with simpledrm first, the next card is still
    // "linux-1".
    for (std::size_t position = 0; cards && position < cards->size(); ++position) {
        if (auto adapter = map_drm_card(position, (*cards)[position])) {
            adapters.push_back(std::move(*adapter));
        }
    }
    return GpuDetection{merge_nvidia_records(std::move(adapters), std::move(nvidia_records)),
                        cards.has_value()};
}

}  // namespace zanto::kobold
