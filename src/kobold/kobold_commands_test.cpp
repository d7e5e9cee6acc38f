/*
 * Calls the commands through a CommandHarness and compares complete answers, including the exact
 * German error texts. KoboldCommandsTest keeps a made-up machine in one temporary folder and the
 * files of the test in another. InspectKoboldTest builds on it with one helper that runs an
 * inspection and one that spells out the expected record. A single test reads the real machine
 * instead, so it checks how values relate to each other rather than fixed numbers.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "command_harness.h"
#include "kobold/testing/fake_kobold.h"
#include "kobold/testing/gguf_writer.h"
#include "platform/system_sources.h"

namespace zanto::kobold {
namespace {

using core::Json;

constexpr const char* kFixtureCpu = "AMD Ryzen 5 5600X 6-Core Processor";

// A machine with one processor of four logical processors on two cores, no graphics card and
// no nvidia-smi, below `root`: what the commands see here is the same on every machine.
platform::SystemSources fixture_machine(const std::filesystem::path& root) {
    // The core id is processor / 2, so processors 0 and 1 share core 0, and 2 and 3 share core 1.
    // With one physical id this makes four logical and two physical cores, the numbers
    // InspectKoboldTest expects.
    std::string cpuinfo;
    for (int processor = 0; processor < 4; ++processor) {
        cpuinfo += "processor\t: " + std::to_string(processor) + "\nmodel name\t: " + kFixtureCpu +
                   "\nphysical id\t: 0\ncore id\t\t: " + std::to_string(processor / 2) + "\n\n";
    }
    testing::write_file(root / "proc/cpuinfo", cpuinfo);
    // Both folders are left empty on purpose: no entry under drm means no graphics card, and an
    // empty bin folder means that an nvidia-smi installed on the host is not found.
    std::filesystem::create_directories(root / "sys/class/drm");
    std::filesystem::create_directories(root / "bin");
    return {root, (root / "bin").string()};
}

// The commands as the web UI calls them, through the real dispatcher, on the fixture machine.
// Nothing here starts a server; start and stop have tests of their own that may use KoboldCpp's
// port.
class KoboldCommandsTest : public ::testing::Test {
protected:
    // Made canonical because answers contain resolved paths; a temporary folder reached through a
    // symbolic link would otherwise not match them as text.
    std::filesystem::path folder() const { return std::filesystem::canonical(folder_.path()); }

    // Covers success as well: the answer is dumped behind "ok: ", so a null answer reads "ok:
    // null" and cannot be mistaken for an error text.
    std::string error_of(const std::string& command, const Json& args) {
        const auto answer = harness_.call(command, args);
        return answer ? "ok: " + answer->dump() : answer.error();
    }

    // The order of these members matters. They are constructed from top to bottom, and harness_
    // needs the path of machine_root_; they are destroyed in reverse, so the folders outlive the
    // harness.
    zanto::testing::TempDir machine_root_;
    zanto::testing::TempDir folder_;
    zanto::testing::CommandHarness harness_{fixture_machine(machine_root_.path())};
};

TEST_F(KoboldCommandsTest, ValidateKoboldPathAcceptsOnlyAnExecutableFile) {
    const auto executable = testing::place_fake_kobold(folder(), "koboldcpp-linux-x64");
    testing::write_file(folder() / "readme.txt", "not a program");
    // A folder with the name of a program: it exists, but it must be reported as not found, not as
    // a file that cannot be executed.
    std::filesystem::create_directory(folder() / "koboldcpp.exe");
    const std::string base = folder().string();
    // U+3000 is the ideographic space, so trimming has to cover Unicode white space and not just
    // ASCII. The texts that quote a path show it trimmed, and a path of blanks gets a message of
    // its own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" \t" + executable.string() + "\u3000", "ok: null"},
        {"  ", "Es wurde keine KoboldCpp-EXE ausgewählt."},
        {" " + base + "/missing ",
         "Die gespeicherte KoboldCpp-EXE wurde nicht gefunden: " + base + "/missing"},
        {base + "/koboldcpp.exe",
         "Die gespeicherte KoboldCpp-EXE wurde nicht gefunden: " + base + "/koboldcpp.exe"},
        {base + "/readme.txt", "Die ausgewählte KoboldCpp-Datei ist keine ausführbare Datei."},
    };
    for (const auto& [path, answer] : cases) {
        EXPECT_EQ(error_of("validate_kobold_path", {{"koboldPath", path}}), answer) << path;
    }
    // An empty object lacks the key altogether, which is answered by the argument decoder before
    // any path is checked.
    EXPECT_EQ(error_of("validate_kobold_path", Json::object()),
              "invalid args `koboldPath` for command `validate_kobold_path`: command "
              "validate_kobold_path missing required key koboldPath");
}

TEST_F(KoboldCommandsTest, ValidateModelDirectoryWantsAnExistingFolder) {
    testing::write_file(folder() / "model.gguf", "");
    // A symbolic link to a folder counts as a folder.
    std::filesystem::create_directory_symlink(folder(), folder() / "linked");
    const std::string base = folder().string();
    EXPECT_EQ(error_of("validate_model_directory", {{"modelDirectory", " " + base + "/linked "}}),
              "ok: null");
    EXPECT_EQ(error_of("validate_model_directory", {{"modelDirectory", "   "}}),
              "Es wurde kein Modell-Verzeichnis ausgewählt.");
    // An existing file is still no folder, so it gets the not-found text, with the newline gone
    // from the quoted path.
    EXPECT_EQ(error_of("validate_model_directory", {{"modelDirectory", base + "/model.gguf\n"}}),
              "Das gespeicherte Modell-Verzeichnis wurde nicht gefunden: " + base + "/model.gguf");
}

TEST_F(KoboldCommandsTest, ValidateChatAdapterFileAnswersTheTrimmedFilesCanonicalPath) {
    testing::write_file(folder() / "a.json", R"({"system_start": "<s>"})");
    // The blanks and the "/./" both disappear, since the path is first trimmed and then made
    // canonical.
    EXPECT_EQ(*harness_.call("validate_chat_adapter_file",
                             {{"adapterPath", "  " + folder().string() + "/./a.json "}}),
              Json((folder() / "a.json").string()));
    // Trimming leaves an empty path, so the message ends right after the colon and its space.
    EXPECT_EQ(error_of("validate_chat_adapter_file", {{"adapterPath", " "}}),
              "Die Chat-Adapter-JSON-Datei wurde nicht gefunden: ");
}

TEST_F(KoboldCommandsTest, ReadGgufMetadataAnswersTheRecordInItsOrder) {
    testing::GgufWriter model(folder() / "m.gguf");
    // The size label is written before the name, but the answer lists the name first: the order is
    // that of the record, not of the file. Entries the file lacks appear as empty strings.
    model.header(3, 2).string_entry("general.size_label", "7B").string_entry("general.name", "M");
    model.finish();
    EXPECT_EQ(harness_.call("read_gguf_metadata", {{"modelPath", (folder() / "m.gguf").string()}})
                  ->dump(),
              R"({"architecture":"","name":"M","basename":"","finetune":"","size_label":"7B",)"
              R"("chat_template_present":false})");
    EXPECT_EQ(error_of("read_gguf_metadata", {{"modelPath", 7}}),
              "invalid args `modelPath` for command `read_gguf_metadata`: invalid type: integer "
              "`7`, expected a string");
}

// The real readers on the machine the tests run on, whatever it holds.
TEST(KoboldHardwareCommandsTest, ReportThisMachineSanely) {
    // A harness built without a machine uses the real one.
    zanto::testing::CommandHarness this_machine;
    const Json system = *this_machine.call("get_system_info", Json::object());
    EXPECT_GT(system["ram_total"].get<std::uint64_t>(), 0U);
    EXPECT_LE(system["ram_used"].get<std::uint64_t>(), system["ram_total"].get<std::uint64_t>());
    EXPECT_GE(system["cpu_cores"].get<std::size_t>(), 1U);
    EXPECT_GE(system["cpu_physical_cores"].get<std::size_t>(), 1U);
    // Equality is allowed because a processor without multithreading has as many physical cores as
    // logical ones.
    EXPECT_LE(system["cpu_physical_cores"], system["cpu_cores"]);
    EXPECT_NE(system["os_name"], "Unbekanntes OS");
    // Holds with and without a graphics card: vram_available has to be true exactly when the total
    // is not zero.
    EXPECT_EQ(system["vram_available"], system["vram_total"] != 0);

    const Json hardware = *this_machine.call("detect_hardware", Json::object());
    // Both commands describe the same processor, so their shared values must agree.
    EXPECT_EQ(hardware["cpu_logical_cores"], system["cpu_cores"]);
    EXPECT_EQ(hardware["cpu_physical_cores"], system["cpu_physical_cores"]);
    EXPECT_EQ(hardware["cpu_name"], system["cpu_name"]);
    EXPECT_EQ(hardware["detection_complete"], true);
    // The names are collected in the order the answer holds them, which has to be alphabetical.
    std::vector<std::string> members;
    for (const auto& [name, value] : system.items()) {
        members.push_back(name);
    }
    EXPECT_TRUE(std::is_sorted(members.begin(), members.end()));
}

// Adds the inspection helpers to the fixture; the builds are fake programs placed in the test's
// own folder.
class InspectKoboldTest : public KoboldCommandsTest {
protected:
    // An error becomes a JSON string, so a test can compare it with the same EXPECT_EQ as a full
    // record.
    Json inspect(const std::filesystem::path& executable) {
        const auto answer =
            harness_.call("inspect_kobold_executable", {{"koboldPath", executable.string()}});
        return answer ? *answer : Json(answer.error());
    }

    // The inspection of a build on the fixture machine: no graphics card, so the CPU is
    // recommended.
    Json expected(const char* version, const char* kind, const char* capabilities,
                  const std::vector<std::string>& adapters) const {
        // The processor values repeat what fixture_machine writes: four logical processors on two
        // cores. The caller supplies only what depends on the build or its folder.
        return Json{{"version", version},
                    {"binary_kind", kind},
                    {"recommended_backend", "cpu"},
                    {"capabilities", Json::parse(capabilities)},
                    {"gpus", Json::array()},
                    {"cpu_name", kFixtureCpu},
                    {"cpu_logical_cores", 4},
                    {"cpu_physical_cores", 2},
                    {"available_adapters", adapters}};
    }
};

TEST_F(InspectKoboldTest, DescribesBuildsNamedLikeTheRealOnes) {
    const auto folder_path = folder();
    // Of these five entries two may be listed. broken.json does not parse, notes.txt has usable
    // content but the wrong extension, and same.json is a link to ChatML.json, which must not
    // appear twice.
    testing::write_file(folder_path / "kcpp_adapters/ChatML.json", R"({"user_start": "<u>"})");
    testing::write_file(folder_path / "kcpp_adapters/broken.json", "{");
    testing::write_file(folder_path / "kcpp_adapters/notes.txt", R"({"user_start": "<u>"})");
    testing::write_file(folder_path / "adapters/Alpaca.json", R"({"user_start": "### "})");
    std::filesystem::create_symlink(folder_path / "kcpp_adapters/ChatML.json",
                                    folder_path / "adapters/same.json");
    // Sorted by full path, so "adapters/" comes before "kcpp_adapters/".
    const std::vector<std::string> adapters = {
        (folder_path / "adapters/Alpaca.json").string(),
        (folder_path / "kcpp_adapters/ChatML.json").string()};

    const auto standard = testing::place_fake_kobold(folder_path, "koboldcpp-linux-x64");
    // The version stands behind two blank lines and is followed by more text; only "1.80.3" may
    // remain. The cuda1210 in the name does not change the kind, which stays standard.
    const auto cuda = testing::place_fake_kobold(folder_path, "koboldcpp-linux-x64-cuda1210",
                                                 {{"version", "\n \n  1.80.3 \nbuilt today\n"}});
    // This build prints its help to stderr and exits with 2, and the text must be read all the
    // same. The capital letters in --ContextSize test the lower-casing, and --jinja_tools must not
    // pass for --jinja.
    const auto nocuda = testing::place_fake_kobold(
        folder_path, "koboldcpp-linux-x64-nocuda",
        {{"help",
          "--ContextSize --usevulkan --usecpu --gpulayers --threads --blasbatchsize "
          "--noavx2 --failsafe --skiplauncher --jinja_tools"},
         {"help_stream", "stderr"},
         {"exit_code", 2}});
    // Knows only the older CUDA flag, uses the second spellings for layers and batch size, and
    // yields no version, hence the unknown version text below.
    const auto oldpc = testing::place_fake_kobold(
        folder_path, "koboldcpp-linux-x64-oldpc",
        {{"help", "--contextsize --usecublas --usecpu --gpu-layers --threads --batchsize --noavx2"},
         {"version", nullptr}});

    constexpr const char* kEverything =
        R"({"cuda":true,"cuda_legacy_only":false,"vulkan":true,"cpu":true,"gpu_layers":true,
            "threads":true,"batch_size":true,"no_avx2":true,"failsafe":true,"skip_launcher":true,
            "jinja":true,"chat_completions_adapter":true})";
    EXPECT_EQ(inspect(standard), expected("1.99.fake", "standard", kEverything, adapters));
    EXPECT_EQ(inspect(cuda), expected("1.80.3", "standard", kEverything, adapters));
    // The adapter list is empty although the folder holds two usable files, because this build
    // does not offer --chatcompletionsadapter.
    EXPECT_EQ(inspect(nocuda),
              expected("1.99.fake", "nocuda",
                       R"({"cuda":false,"cuda_legacy_only":false,"vulkan":true,"cpu":true,
                           "gpu_layers":true,"threads":true,"batch_size":true,"no_avx2":true,
                           "failsafe":true,"skip_launcher":true,"jinja":false,
                           "chat_completions_adapter":false})",
                       {}));
    EXPECT_EQ(inspect(oldpc),
              expected("KoboldCpp-Version unbekannt", "oldpc",
                       R"({"cuda":true,"cuda_legacy_only":true,"vulkan":false,"cpu":true,
                           "gpu_layers":true,"threads":true,"batch_size":true,"no_avx2":true,
                           "failsafe":false,"skip_launcher":false,"jinja":false,
                           "chat_completions_adapter":false})",
                       {}));
    // Position 1 is directly after the opening brace, so version has to be the first member.
    EXPECT_EQ(inspect(standard).dump().find("\"version\""), 1U) << "members keep their order";
}

TEST_F(InspectKoboldTest, LooksAtTheFirst200EntriesOfAnAdapterFolder) {
    // All 250 files are valid adapters, so only the limit can keep 50 of them out of the answer.
    for (int index = 0; index < 250; ++index) {
        testing::write_file(folder() / "kcpp_adapters" / ("a" + std::to_string(index) + ".json"),
                            R"({"user_start": "<u>"})");
    }
    std::vector<std::string> first_listed;
    // A directory is listed in no defined order, so the expected names are taken from the same
    // kind of walk. The cut to 200 comes before the sorting; sorting first would pick other files.
    for (const auto& entry : std::filesystem::directory_iterator(folder() / "kcpp_adapters")) {
        if (first_listed.size() < 200) {
            first_listed.push_back(entry.path().string());
        }
    }
    std::sort(first_listed.begin(), first_listed.end());
    const auto executable = testing::place_fake_kobold(folder(), "koboldcpp");
    EXPECT_EQ(inspect(executable)["available_adapters"], Json(first_listed));
}

TEST_F(InspectKoboldTest, PassesTheRunnersAndTheCheckTextsOn) {
    // The program runs and answers, but its help names no context size option, so it is not
    // accepted as KoboldCpp.
    const auto not_kobold =
        testing::place_fake_kobold(folder(), "other-tool", {{"help", "usage: other-tool FILE"}});
    EXPECT_EQ(inspect(not_kobold),
              Json("Die ausgewählte EXE meldet keine unterstützten KoboldCpp-Startoptionen. Bitte "
                   "verwende eine offizielle aktuelle KoboldCpp-Datei."));
    // The fixture machine has no graphics card and this build lists no --usecpu, so no backend is
    // left.
    const auto no_backend = testing::place_fake_kobold(
        folder(), "koboldcpp-gpu-only", {{"help", "--contextsize --usecuda --usevulkan"}});
    EXPECT_EQ(inspect(no_backend),
              Json("Diese KoboldCpp-Datei bietet kein zu der erkannten Hardware passendes CUDA-, "
                   "Vulkan- oder CPU-Profil."));
    EXPECT_EQ(inspect(" "), Json("Es wurde keine KoboldCpp-EXE ausgewählt."));
}

}  // namespace
}  // namespace zanto::kobold
