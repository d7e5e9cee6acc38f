/*
 * Feeds the system readers small made-up files below a temporary folder that serves as the root
 * and compares the facts they return. What a test leaves out is part of its case: a missing file
 * or line must yield zero, an empty text or none. The quoting rules of os-release are tested
 * directly on single values.
 */
#include "platform/system_facts.h"

#include <string>

#include <gtest/gtest.h>

#include "kobold/testing/fake_kobold.h"
#include "platform/drm_cards.h"
#include "platform/linux/os_release.h"
#include "temp_dir.h"

namespace zanto::platform {
namespace {

using kobold::testing::write_file;

class SystemFactsTest : public ::testing::Test {
protected:
    zanto::testing::TempDir root_;
};

TEST_F(SystemFactsTest, CountsCoresByPackageAndCoreId) {
    std::string cpuinfo;
    // Two packages with two cores each, every core with two logical processors.
    for (int processor = 0; processor < 8; ++processor) {
        // Processor 5 gets package 5 / 4 = 1 and core 5 % 2 = 1. Core ids repeat in both packages,
        // so counting them alone would give 2; the pairs give 4. The blanks after the model name
        // must not reach the brand.
        cpuinfo += "processor\t: " + std::to_string(processor) +
                   "\nvendor_id\t: GenuineIntel\nmodel name\t: Xeon " + std::to_string(processor) +
                   "  \nphysical id\t: " + std::to_string(processor / 4) +
                   "\ncore id\t\t: " + std::to_string(processor % 2) + "\n\n";
    }
    write_file(root_.path() / "proc/cpuinfo", cpuinfo);
    const SystemFacts facts = read_system_facts(root_.path());
    ASSERT_EQ(facts.processor_brands.size(), 8U);
    EXPECT_EQ(facts.processor_brands.front(), "Xeon 0");
    EXPECT_EQ(facts.physical_cores, 4U);
}

TEST_F(SystemFactsTest, LeavesBrandEmptyAndCoresUnknownWhereTheSystemDoesNotTell) {
    // The last block has no processor line and must not add a third brand.
    write_file(root_.path() / "proc/cpuinfo",
               "processor\t: 0\nBogoMIPS\t: 108.00\n\nprocessor\t: 1\nBogoMIPS\t: 108.00\n\n"
               "Hardware\t: BCM2835\n");
    const SystemFacts facts = read_system_facts(root_.path());
    EXPECT_EQ(facts.processor_brands, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(facts.physical_cores, std::nullopt);
}

TEST_F(SystemFactsTest, ReadsMemoryInKibibytesAndIgnoresFiguresThatDoNotFit) {
    // 18014398509481984 is 2^54, and times 1024 that is 2^64, one more than the largest 64-bit
    // value, so the figure stays at 0.
    write_file(root_.path() / "proc/meminfo",
               "MemTotal:       24682080 kB\nMemAvailable:   18014398509481984 kB\n");
    const SystemFacts facts = read_system_facts(root_.path());
    EXPECT_EQ(facts.total_memory_bytes, 24682080ULL * 1024);
    EXPECT_EQ(facts.available_memory_bytes, 0U);
}

TEST_F(SystemFactsTest, TakesTheOsNameFromOsReleaseAsItsConventionAsks) {
    EXPECT_EQ(read_system_facts(root_.path()).os_name, std::nullopt);
    write_file(root_.path() / "usr/lib/os-release", "NAME=Fallback\n");
    EXPECT_EQ(read_os_name(root_.path()), "Fallback");
    // etc/os-release now hides the one in usr/lib, and an empty PRETTY_NAME counts as absent, so
    // NAME is used.
    write_file(root_.path() / "etc/os-release", "# comment\nNAME='Arch Linux'\nPRETTY_NAME=\"\"\n");
    EXPECT_EQ(read_os_name(root_.path()), "Arch Linux");
    write_file(root_.path() / "etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    EXPECT_EQ(read_os_name(root_.path()), "Debian GNU/Linux 12 (bookworm)");
}

TEST(OsReleaseValue, RemovesQuotesAndTheEscapesOfDoubleQuotedValues) {
    // In double quotes a backslash is dropped before a quote, $, backslash or backtick; before n
    // it stays, as \n is no escape here.
    EXPECT_EQ(os_release_value(R"("Say \"hi\" \$5 \\ \` \n")"), R"(Say "hi" $5 \ ` \n)");
    EXPECT_EQ(os_release_value(R"('single \"kept\"')"), R"(single \"kept\")");
    EXPECT_EQ(os_release_value("plain"), "plain");
    // A lone quote is not a pair and stays as it is.
    EXPECT_EQ(os_release_value("\""), "\"");
}

TEST_F(SystemFactsTest, ListsDrmCardsInNumberOrderAndNothingElse) {
    const auto drm = root_.path() / "sys/class/drm";
    // Sorted as text, card10 would come before card2.
    write_file(drm / "card10/device/vendor", "0x8086\n");
    write_file(drm / "card2/device/vendor", "0x1002\n");
    write_file(drm / "card2/device/device", "0x73BF\n");
    write_file(drm / "card2/device/mem_info_vram_total", "17163091968\n");
    // A figure that is no number costs that one fact; the card and its total remain.
    write_file(drm / "card2/device/mem_info_vram_used", "garbage\n");
    for (const char* other : {"card2-DP-1", "renderD128", "version", "cardx"}) {
        std::filesystem::create_directories(drm / other);
    }
    const auto cards = read_drm_cards(root_.path());
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 2U);
    EXPECT_EQ((*cards)[0].name, "card2");
    EXPECT_EQ((*cards)[0].vendor_id, 0x1002);
    EXPECT_EQ((*cards)[0].device_id, 0x73BF);
    EXPECT_EQ((*cards)[0].memory_total_bytes, 17163091968ULL);
    EXPECT_EQ((*cards)[0].memory_used_bytes, std::nullopt);
    EXPECT_EQ((*cards)[0].driver, "");
    EXPECT_EQ((*cards)[1].name, "card10");
    EXPECT_EQ((*cards)[1].device_id, std::nullopt);
}

TEST_F(SystemFactsTest, TellsAMissingDisplaySubsystemFromAnUnreadableOne) {
    // No folder means no cards, an empty list; a path that cannot be listed as a folder gives
    // none.
    EXPECT_EQ(read_drm_cards(root_.path()), std::vector<DrmCard>());
    write_file(root_.path() / "sys/class/drm", "a file where the folder should be");
    EXPECT_EQ(read_drm_cards(root_.path()), std::nullopt);
}

}  // namespace
}  // namespace zanto::platform
