// After set-up, the database file and anything SQLite keeps beside it must hold no byte sequence
// of a protected value's plain text: not in live pages, not in freed ones, not in a journal.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "protection_harness.h"

namespace zanto::protection {
namespace {

using core::Json;

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PlaintextOnDisk, NoProtectedPlainTextRemainsAfterSetUp) {
    testing::ProtectionHarness harness;
    const std::string small = "Eldrin fluestert das Losungswort Morgentau";
    // Large enough to spill into overflow pages, which SQLite frees when the value is replaced.
    std::string large;
    while (large.size() < 50'000) {
        large += "Kapitel " + std::to_string(large.size()) + ": die Karte zum Nebelwald. ";
    }
    ASSERT_TRUE(harness.call(
        "save_state_batch",
        Json{{"entries",
              Json::array({Json::array({"holma_rp_chats", small}),
                           Json::array({"holma_rp_story", large}),
                           Json::array({"setting_language", "Klartext-Einstellung"})})}}));
    ASSERT_TRUE(
        harness.call("configure_data_protection", Json{{"password", "ein langes Passwort"}}));

    const auto database = harness.database_path();
    std::vector<std::filesystem::path> files{database};
    for (const char* suffix : {"-journal", "-wal"}) {
        const std::filesystem::path beside = database.string() + suffix;
        if (std::filesystem::exists(beside)) {
            files.push_back(beside);
        }
    }
    for (const auto& path : files) {
        const std::string bytes = file_bytes(path);
        EXPECT_EQ(bytes.find("Losungswort Morgentau"), std::string::npos) << path;
        EXPECT_EQ(bytes.find("die Karte zum Nebelwald"), std::string::npos) << path;
    }
    EXPECT_NE(file_bytes(database).find("Klartext-Einstellung"), std::string::npos)
        << "the search would find a plain value";
}

}  // namespace
}  // namespace zanto::protection
