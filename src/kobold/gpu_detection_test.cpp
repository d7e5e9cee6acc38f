/*
 * Checks the three steps from raw text to adapter list: reading one nvidia-smi line, turning a
 * display device into an adapter, and merging both kinds of adapter. The cases work on values
 * built in memory, so no program is run and no folder is read. Two small builders keep them short
 * by leaving memory figures unset unless a case needs them.
 */
#include "kobold/gpu_detection.h"

#include <string>

#include <gtest/gtest.h>

#include "kobold/nvidia_smi.h"

namespace zanto::kobold {
namespace {

GpuInfo gpu(std::string id, std::string name, std::string vendor,
            std::optional<std::uint64_t> used = std::nullopt,
            std::optional<std::uint64_t> total = std::nullopt) {
    return {std::move(id), std::move(name), std::move(vendor), used, total};
}

// A display device without a memory figure.
platform::DrmCard card(std::string name, std::optional<std::uint16_t> vendor_id,
                       std::optional<std::uint16_t> device_id, std::string driver) {
    platform::DrmCard card;
    card.name = std::move(name);
    card.vendor_id = vendor_id;
    card.device_id = device_id;
    card.driver = std::move(driver);
    return card;
}

TEST(ParseNvidiaSmiLine, ReadsFourFieldsAndOnlyPlainNumbersAsMemory) {
    EXPECT_EQ(parse_nvidia_smi_line("0, NVIDIA GeForce RTX 4090, 1200, 24564"),
              gpu("nvidia-0", "NVIDIA GeForce RTX 4090", "nvidia", 1200, 24564));
    // The padding includes a no-break space, which has to be trimmed as well. "[N/A]" is no number
    // and gives none, while a leading plus sign is accepted.
    EXPECT_EQ(parse_nvidia_smi_line(" 1 ,\u00A0Tesla T4 , [N/A], +16384"),
              gpu("nvidia-1", "Tesla T4", "nvidia", std::nullopt, 16384));
    // The index is taken as text, so "x" becomes "nvidia-x". A negative or fractional figure only
    // loses that figure, not the record.
    EXPECT_EQ(parse_nvidia_smi_line("x, A, -1, 1.5"), gpu("nvidia-x", "A", "nvidia"));
    // 18446744073709551616 is 2^64, one more than std::uint64_t can hold, so it must give none and
    // not wrap to 0. A plus sign without digits is no number either.
    EXPECT_EQ(parse_nvidia_smi_line("0, A, 18446744073709551616, +"),
              gpu("nvidia-0", "A", "nvidia"));
    // Too few fields, too many fields, an empty name, an empty line and an error message each drop
    // the whole line.
    for (const char* dropped : {"0, A, 1", "0, A, 1, 2, 3", "0, , 1, 2", "",
                                "NVIDIA-SMI has failed because it couldn't communicate"}) {
        EXPECT_EQ(parse_nvidia_smi_line(dropped), std::nullopt) << dropped;
    }
}

TEST(MapDrmCard, NamesTheMakerAndIdsAndSkipsTheBootFramebuffer) {
    const platform::DrmCard amd{.name = "card1",
                                .vendor_id = 0x1002,
                                .device_id = 0x73BF,
                                .driver = "amdgpu",
                                .memory_total_bytes = 17'163'091'968,
                                .memory_used_bytes = 2'147'483'648};
    // 17163091968 / 1048576 = 16368 and 2147483648 / 1048576 = 2048. The ids are printed as four
    // lower-case hex digits.
    EXPECT_EQ(map_drm_card(1, amd), gpu("linux-1", "AMD [1002:73bf]", "amd", 2048, 16368));
    EXPECT_EQ(map_drm_card(0, card("card0", 0x8086, 0xA780, "i915")),
              gpu("linux-0", "Intel [8086:a780]", "intel"));
    // This vendor id is not in the maker table, so the driver gives the name and the vendor is
    // "other".
    EXPECT_EQ(map_drm_card(2, card("card2", 0x1AF4, 0x1050, "virtio-pci")),
              gpu("linux-2", "virtio-pci [1af4:1050]", "other"));
    // Without both PCI ids the name carries no bracketed suffix.
    EXPECT_EQ(map_drm_card(3, card("card3", std::nullopt, std::nullopt, "vc4")),
              gpu("linux-3", "vc4", "other"));
    EXPECT_EQ(map_drm_card(0, card("card0", std::nullopt, std::nullopt, "simpledrm")),
              std::nullopt);
}

TEST(MergeNvidiaRecords, PutsEachRecordInPlaceOfTheFirstMatchingOpenAdapter) {
    const auto nvidia0 = gpu("nvidia-0", "NVIDIA GeForce RTX 3090", "nvidia", 10, 24576);
    const auto nvidia1 = gpu("nvidia-1", "NVIDIA GeForce RTX 3090", "nvidia", 20, 24576);
    const auto amd = gpu("linux-0", "AMD [1002:73bf]", "amd", 1, 2);

    // Same name in another ASCII case: one adapter, the record in the adapter's place.
    EXPECT_EQ(merge_nvidia_records({amd, gpu("linux-1", "nvidia geforce rtx 3090", "other", 0, 0)},
                                   {nvidia0}),
              (std::vector<GpuInfo>{amd, nvidia0}));
    // Two identical cards: each record takes one NVIDIA adapter without a memory figure.
    EXPECT_EQ(merge_nvidia_records({gpu("linux-0", "NVIDIA [10de:2204]", "nvidia"), amd,
                                    gpu("linux-2", "NVIDIA [10de:2204]", "nvidia")},
                                   {nvidia0, nvidia1}),
              (std::vector<GpuInfo>{nvidia0, amd, nvidia1}));
    // No display adapters: the records are appended in their order.
    EXPECT_EQ(merge_nvidia_records({}, {nvidia0, nvidia1}),
              (std::vector<GpuInfo>{nvidia0, nvidia1}));
    // An NVIDIA adapter that reports memory is no stand-in for a record of another name.
    const auto reporting = gpu("linux-0", "NVIDIA [10de:2204]", "nvidia", 1, 8192);
    // The names differ and the adapter has a total of 8192, so neither condition for a match holds
    // and the record is appended.
    EXPECT_EQ(merge_nvidia_records({reporting}, {nvidia0}),
              (std::vector<GpuInfo>{reporting, nvidia0}));
}

}  // namespace
}  // namespace zanto::kobold
