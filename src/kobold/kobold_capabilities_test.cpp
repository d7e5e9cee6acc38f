/*
 * Checks how a build is judged without running it: help text becomes a KoboldCapabilities, version
 * output becomes a version string, and the file name becomes a binary kind. The last group feeds a
 * file name, capabilities and a list of graphics cards into choose_backend_profile and compares
 * the backend or the error text. The cases work on strings in memory, so a new spelling or vendor
 * can be covered by one more entry in a list.
 */
#include "kobold/kobold_capabilities.h"

#include <string>

#include <gtest/gtest.h>

#include "core/unicode_text.h"
#include "kobold/backend_profile.h"
#include "kobold/inspect_kobold_exe.h"
#include "kobold/kobold_executable.h"

namespace zanto::kobold {
namespace {

TEST(CapabilitiesFromHelp, ReadsEachOptionInEitherOfItsForms) {
    // With both CUDA flags present the build does not count as legacy. The comma and the full stop
    // after the last two options are trailing characters that the word test drops, so both still
    // count.
    const auto all = capabilities_from_help(core::ascii_lower(
        "--usecuda --usecublas --usevulkan --usecpu --gpu-layers --threads --batchsize "
        "--noavx2 --failsafe --skiplauncher --jinja, --chatcompletionsadapter."));
    EXPECT_EQ(all, (KoboldCapabilities{.cuda = true,
                                       .cuda_legacy_only = false,
                                       .vulkan = true,
                                       .cpu = true,
                                       .gpu_layers = true,
                                       .threads = true,
                                       .batch_size = true,
                                       .no_avx2 = true,
                                       .failsafe = true,
                                       .skip_launcher = true,
                                       .jinja = true,
                                       .chat_completions_adapter = true}));

    // The brackets do no harm to options found by substring. --usecublas alone sets both cuda and
    // cuda_legacy_only, and --gpulayers and --blasbatchsize are the second spellings of the layer
    // and batch size options.
    const auto legacy = capabilities_from_help("[--usecublas] [--gpulayers n] [--blasbatchsize n]");
    EXPECT_TRUE(legacy.cuda && legacy.cuda_legacy_only && legacy.gpu_layers && legacy.batch_size);

    // Neither piece may count: after "--jinja" comes "_tools", and "=x" ends in a letter, so
    // nothing is trimmed from the end and the whole piece differs from the option.
    const auto tools_only = capabilities_from_help("--jinja_tools --chatcompletionsadapter=x");
    EXPECT_FALSE(tools_only.jinja || tools_only.chat_completions_adapter);
    EXPECT_EQ(capabilities_from_help(""), KoboldCapabilities{});
}

TEST(HasOptionWord, DropsOnlyTrailingCharactersThatCannotBelongToAnOption) {
    // U+00A0, the no-break space, separates words like a plain blank. Only the end of a piece is
    // trimmed, so the leading bracket of "[--jinja]" and the extra dash of "---jinja" make them
    // different words.
    const std::vector<std::pair<std::string, bool>> texts = {
        {"--jinja", true},        {"a --jinja, b", true},   {"--jinja.\n", true},
        {"x\u00A0--jinja", true}, {"--jinja_tools", false}, {"--jinja=x", false},
        {"[--jinja]", false},     {"--jinja-x", false},     {"---jinja", false}};
    for (const auto& [text, found] : texts) {
        EXPECT_EQ(has_option_word(text, "--jinja"), found) << text;
    }
}

TEST(ListsKoboldOptions, NeedsTheContextSizeOptionInEitherForm) {
    EXPECT_TRUE(lists_kobold_options(core::ascii_lower("  --ContextSize [256 to 262144]")));
    EXPECT_TRUE(lists_kobold_options("--ctx-size n"));
    EXPECT_FALSE(lists_kobold_options("usage: sleep number"));
}

TEST(VersionFromOutput, TakesTheFirstLineThatIsNotBlank) {
    // The first two lines are blank, one of them ending in a carriage return, so the third is
    // taken and its surrounding blanks are trimmed.
    EXPECT_EQ(version_from_output("\n \r\n  1.79.1 \nextra"), "1.79.1");
    EXPECT_EQ(version_from_output(std::string(160, 'v')), std::string(160, 'v'));
    // A line of 160 characters is the longest accepted. One of 161 gives the unknown version at
    // once; the search does not go on to the "1.0" below it.
    EXPECT_EQ(version_from_output(std::string(161, 'v') + "\n1.0"), kUnknownKoboldVersion);
    EXPECT_EQ(version_from_output(" \n\t"), kUnknownKoboldVersion);
}

TEST(BinaryKindFromName, LooksAtTheFileNameInAnyCase) {
    EXPECT_EQ(binary_kind_from_name("/opt/koboldcpp-linux-x64-oldpc"), "oldpc");
    EXPECT_EQ(binary_kind_from_name("/opt/KoboldCpp_NoCuda"), "nocuda");
    // When both markers stand in the name, oldpc wins over nocuda.
    EXPECT_EQ(binary_kind_from_name("/opt/koboldcpp-nocuda-oldpc"), "oldpc");
    // Only the last path component counts, so a folder called oldpc changes nothing.
    EXPECT_EQ(binary_kind_from_name("/oldpc/koboldcpp-linux-x64-cuda1210"), "standard");
    // The byte 0xFF is never valid in UTF-8, and such a name is taken as standard even though
    // oldpc follows it.
    EXPECT_EQ(binary_kind_from_name("/opt/\xFFoldpc"), "standard");
}

// One row of the table below. `backend` is the expected profile name or, where no profile fits,
// the expected error text.
struct BackendCase {
    const char* executable;
    KoboldCapabilities capabilities;
    std::vector<const char*> vendors;
    const char* backend;
};

class ChooseBackendProfile : public ::testing::TestWithParam<BackendCase> {};

TEST_P(ChooseBackendProfile, PrefersCudaThenVulkanThenCpu) {
    std::vector<GpuInfo> gpus;
    // The cards differ in their vendor alone; video memory stays unset because these cases do not
    // depend on it.
    for (const char* vendor : GetParam().vendors) {
        gpus.push_back({.id = "linux-0",
                        .name = "card",
                        .vendor = vendor,
                        .vram_used = std::nullopt,
                        .vram_total = std::nullopt});
    }
    const auto backend =
        choose_backend_profile(GetParam().executable, GetParam().capabilities, gpus);
    EXPECT_EQ(backend ? *backend : backend.error(), GetParam().backend);
}

constexpr KoboldCapabilities kEverything{.cuda = true, .vulkan = true, .cpu = true};
constexpr KoboldCapabilities kNoCuda{.vulkan = true, .cpu = true};
constexpr KoboldCapabilities kNoCpu{.cuda = true, .vulkan = true};
constexpr const char* kNoProfile =
    "Diese KoboldCpp-Datei bietet kein zu der erkannten Hardware passendes CUDA-, Vulkan- oder "
    "CPU-Profil.";

// The first row has the NVIDIA card in second place, so the whole list must be searched. In the
// second row the file name rules CUDA out although the capabilities offer it. The last row has no
// card and no CPU support, which leaves nothing to choose.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseBackendProfile,
    ::testing::Values(BackendCase{"/k/koboldcpp", kEverything, {"amd", "nvidia"}, "cuda"},
                      BackendCase{"/k/koboldcpp-nocuda", kEverything, {"nvidia"}, "vulkan"},
                      BackendCase{"/k/koboldcpp", kNoCuda, {"nvidia"}, "vulkan"},
                      BackendCase{"/k/koboldcpp", kEverything, {"intel"}, "vulkan"},
                      BackendCase{"/k/koboldcpp", kEverything, {}, "cpu"},
                      BackendCase{"/k/koboldcpp", {.cpu = true}, {"amd"}, "cpu"},
                      BackendCase{"/k/koboldcpp", kNoCpu, {}, kNoProfile}));

}  // namespace
}  // namespace zanto::kobold
