#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zanto::platform {

// One graphics device of the kernel's display subsystem, as sys/class/drm/card<N> describes it.
struct DrmCard {
    // "card0", "card1", ...
    std::string name;
    // The PCI ids; none for devices that are not on a PCI bus.
    std::optional<std::uint16_t> vendor_id;
    std::optional<std::uint16_t> device_id;
    // The kernel driver bound to the device ("amdgpu", "i915", "nvidia", "simpledrm"); empty when
    // none is bound.
    std::string driver;
    // Graphics memory in bytes, where the driver reports it (amdgpu does).
    std::optional<std::uint64_t> memory_total_bytes;
    std::optional<std::uint64_t> memory_used_bytes;

    bool operator==(const DrmCard&) const = default;
};

// The cards below `root` ("/" except in tests), ordered by their number. A system without the
// display subsystem has no cards; none when the device list exists but cannot be read.
std::optional<std::vector<DrmCard>> read_drm_cards(const std::filesystem::path& root);

}  // namespace zanto::platform
