/*
 * Runs both hardware answers against a machine made of files: a temporary folder stands for the
 * root, and a shell script for nvidia-smi. The fixture writes the memory, processor, system and
 * display device entries, and each test decides whether and how nvidia-smi answers. Whole answers
 * are compared as dumped text. A last test uses an empty folder to pin down the values given when
 * nothing can be found.
 */
#include "kobold/hardware_report.h"

#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "kobold/testing/fake_kobold.h"
#include "temp_dir.h"

namespace zanto::kobold {
namespace {

using core::Json;
using testing::write_file;

// A machine with 16 GiB of memory (6 GiB available), four logical processors on two cores, an
// NVIDIA and an AMD card, and nvidia-smi reporting the NVIDIA one.
class FixtureMachine : public ::testing::Test {
protected:
    FixtureMachine() {
        const auto& root = folder_.path();
        // In MiB this is 16384 in total and 6144 available, so 10240 used. MemFree differs from
        // MemAvailable on purpose of the check: using it instead would give another result.
        write_file(root / "proc/meminfo",
                   "MemTotal:       16777216 kB\nMemFree:         1000000 kB\n"
                   "MemAvailable:    6291456 kB\n");
        std::string cpuinfo;
        for (int processor = 0; processor < 4; ++processor) {
            // The integer division gives core ids 0, 0, 1, 1 on one physical id: four logical
            // processors on two physical cores.
            cpuinfo += "processor\t: " + std::to_string(processor) +
                       "\nmodel name\t: Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz\n"
                       "physical id\t: 0\ncore id\t\t: " +
                       std::to_string(processor / 2) + "\n\n";
        }
        write_file(root / "proc/cpuinfo", cpuinfo);
        write_file(root / "etc/os-release",
                   "NAME=\"Fixture\"\nPRETTY_NAME=\"Fixture OS 1 (test)\"\n");
        add_card("card0", "0x10de", "0x2684", "nvidia");
        add_card("card1", "0x1002", "0x73bf", "amdgpu");
        // Only the AMD card gets memory files. The NVIDIA card stays without a figure, which lets
        // an nvidia-smi record of a different name take its place.
        write_file(root / "sys/class/drm/card1/device/mem_info_vram_total", "17163091968\n");
        write_file(root / "sys/class/drm/card1/device/mem_info_vram_used", "1073741824\n");
        // A connector and a render node sit beside the cards in this folder; neither may show up
        // as an adapter.
        std::filesystem::create_directories(root / "sys/class/drm/card0-DP-1");
        std::filesystem::create_directories(root / "sys/class/drm/renderD128");
        std::filesystem::create_directories(root / "bin");
    }

    void add_card(const std::string& card, const std::string& vendor, const std::string& device,
                  const std::string& driver) {
        const auto folder = folder_.path() / "sys/class/drm" / card / "device";
        write_file(folder / "vendor", vendor + "\n");
        write_file(folder / "device", device + "\n");
        std::filesystem::create_directories(folder_.path() / "sys/bus/pci/drivers" / driver);
        // As in Linux's sysfs, the driver is a symlink whose target folder bears the driver's
        // name.
        std::filesystem::create_directory_symlink(folder_.path() / "sys/bus/pci/drivers" / driver,
                                                  folder / "driver");
    }

    // An nvidia-smi that answers only the query it is meant to get.
    void install_nvidia_smi(const std::string& lines) {
        const auto program = folder_.path() / "bin/nvidia-smi";
        // The lines land inside a single-quoted printf format: callers write "\\n" so that the
        // shell's printf receives \n and makes the line break, and a percent sign would start a
        // conversion. The script must be made executable after it is written, or it could not be
        // started.
        write_file(program,
                   "#!/bin/sh\n"
                   "[ \"$1\" = --query-gpu=index,name,memory.used,memory.total ] || exit 9\n"
                   "[ \"$2\" = --format=csv,noheader,nounits ] || exit 9\n"
                   "printf '" +
                       lines + "'\n");
        ::chmod(program.c_str(), 0755);
    }

    platform::SystemSources sources() const {
        // The fixture creates nothing under the relative first entry; the script is in the
        // absolute second one.
        return {folder_.path(), "relative/bin:" + (folder_.path() / "bin").string()};
    }

    zanto::testing::TempDir folder_;
};

TEST_F(FixtureMachine, DetectHardwareMergesNvidiaSmiIntoTheDisplayDevices) {
    install_nvidia_smi("0, NVIDIA GeForce RTX 4090, 1200, 24564\\n");
    // The record's name differs from "NVIDIA [10de:2684]", so it takes that adapter's place
    // through the missing memory figure. The AMD card keeps its position in the id, with
    // 17163091968 and 1073741824 bytes shown as 16368 and 1024 MiB.
    EXPECT_EQ(detect_hardware(sources()).dump(), Json::parse(R"json({
        "cpu_logical_cores": 4,
        "cpu_name": "Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz",
        "cpu_physical_cores": 2,
        "detection_complete": true,
        "gpus": [
            {"id": "nvidia-0", "name": "NVIDIA GeForce RTX 4090", "vendor": "nvidia",
             "vram_total": 24564, "vram_used": 1200},
            {"id": "linux-1", "name": "AMD [1002:73bf]", "vendor": "amd",
             "vram_total": 16368, "vram_used": 1024}
        ]})json")
                                                     .dump());
}

TEST_F(FixtureMachine, GetSystemInfoCountsOnlyNvidiaSmiCards) {
    // The second card's unknown usage is null in the list but 0 in the sum: 1200 + 0 = 1200 used,
    // 24564 + 15360 = 39924 in total. The AMD card must not appear.
    install_nvidia_smi("0, NVIDIA GeForce RTX 4090, 1200, 24564\\n1, Tesla T4, [N/A], 15360\\n");
    EXPECT_EQ(get_system_info(sources()).dump(), Json::parse(R"json({
        "cpu_cores": 4,
        "cpu_name": "Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz",
        "cpu_physical_cores": 2,
        "gpus": [
            {"id": "nvidia-0", "name": "NVIDIA GeForce RTX 4090", "vendor": "nvidia",
             "vram_total": 24564, "vram_used": 1200},
            {"id": "nvidia-1", "name": "Tesla T4", "vendor": "nvidia",
             "vram_total": 15360, "vram_used": null}
        ],
        "os_name": "Fixture OS 1 (test)",
        "ram_total": 16384,
        "ram_used": 10240,
        "vram_available": true,
        "vram_total": 39924,
        "vram_used": 1200})json")
                                                     .dump());
}

TEST_F(FixtureMachine, AnswersWithoutNvidiaSmiAndWhenItFails) {
    const Json without = get_system_info(sources());
    EXPECT_EQ(without["gpus"], Json::array());
    EXPECT_EQ(without["vram_total"], 0);
    EXPECT_EQ(without["vram_available"], false);
    // With no record to replace it, the display device keeps the name made from its maker and PCI
    // ids. This has to run before the script is installed.
    EXPECT_EQ(detect_hardware(sources())["gpus"][0]["name"], "NVIDIA [10de:2684]");

    // The text closes printf's quote, adds an exit with status 3 and opens a new quote for the
    // rest of the script. A well-formed record is thus printed before the failure, and the status
    // alone must cause it to be discarded.
    install_nvidia_smi("0, A, 1, 2\\n' && exit 3 && printf '");
    EXPECT_EQ(get_system_info(sources())["gpus"], Json::array());
}

TEST(SystemFallbacks, ReportStandInsForAnEmptyMachine) {
    const zanto::testing::TempDir empty;
    EXPECT_EQ(get_system_info({empty.path(), ""}).dump(), Json::parse(R"json({
        "cpu_cores": 0, "cpu_name": "Unbekannte CPU", "cpu_physical_cores": 0, "gpus": [],
        "os_name": "Unbekanntes OS", "ram_total": 0, "ram_used": 0,
        "vram_available": false, "vram_total": 0, "vram_used": 0})json")
                                                              .dump());
    EXPECT_EQ(detect_hardware({empty.path(), ""})["detection_complete"], true)
        << "a system without display devices has none to miss";
}

}  // namespace
}  // namespace zanto::kobold
