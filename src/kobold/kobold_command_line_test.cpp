/*
 * Compares whole argument vectors, so a missing, extra or misplaced option fails a test. The
 * helpers options() and arguments() fill in a fixed model path and a context size of 8192, leaving
 * each case to name only what it varies. The remaining tests cover the older CUDA flag, the
 * refusal of builds without layer support and the edges of the batch size list.
 */
#include "kobold/kobold_command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zanto::kobold {
namespace {

using Arguments = std::vector<std::string>;

// no_avx2 and failsafe stay false here, yet a case below still expects --noavx2, because the
// compatibility option is written without asking the capabilities.
constexpr KoboldCapabilities kModernBuild{.cuda = true,
                                          .vulkan = true,
                                          .cpu = true,
                                          .gpu_layers = true,
                                          .threads = true,
                                          .batch_size = true,
                                          .skip_launcher = true,
                                          .jinja = true};

// The backend text is deliberately no valid name: it would show up if kobold_arguments read the
// backend from the options instead of the parts.
KoboldLaunchOptions options(std::optional<std::int32_t> gpu_layers,
                            std::optional<std::uint16_t> threads,
                            std::optional<std::int32_t> batch_size,
                            const std::string& compatibility = "normal") {
    return {.backend = "ignored here",
            .gpu_layers = gpu_layers,
            .threads = threads,
            .batch_size = batch_size,
            .compatibility = compatibility,
            .chat_template = {}};
}

// A failure comes back as a vector holding just the error text, so one EXPECT_EQ can check either
// outcome.
Arguments arguments(const std::string& backend, const KoboldLaunchOptions& launch,
                    const KoboldCapabilities& capabilities = kModernBuild,
                    const Arguments& template_flags = {}) {
    const auto built = kobold_arguments({.model_path = "/m/a.gguf",
                                         .backend = backend,
                                         .context_size = 8192,
                                         .template_flags = template_flags},
                                        launch, capabilities);
    return built ? *built : Arguments{built.error()};
}

TEST(KoboldArguments, PutsEveryOptionInItsFixedPlace) {
    EXPECT_EQ(arguments("cuda", options(35, std::nullopt, 512), kModernBuild, {"--jinja"}),
              (Arguments{"/m/a.gguf", "--usecuda", "--gpulayers", "35", "--blasbatchsize", "512",
                         "--contextsize", "8192", "--skiplauncher", "--jinja"}));
    // The missing layer count becomes -1, while the batch size of -1 was given explicitly and is
    // therefore written.
    EXPECT_EQ(arguments("vulkan", options(std::nullopt, 8, -1, "noavx2"), kModernBuild,
                        {"--chatcompletionsadapter", "/a/x.json"}),
              (Arguments{"/m/a.gguf", "--usevulkan", "--gpulayers", "-1", "--threads", "8",
                         "--blasbatchsize", "-1", "--noavx2", "--contextsize", "8192",
                         "--skiplauncher", "--chatcompletionsadapter", "/a/x.json"}));
    // The 20 layers vanish because the backend is the CPU, and --skiplauncher is absent because
    // this build does not offer it.
    EXPECT_EQ(arguments("cpu", options(20, std::nullopt, std::nullopt, "failsafe"),
                        KoboldCapabilities{.cpu = true}),
              (Arguments{"/m/a.gguf", "--usecpu", "--failsafe", "--contextsize", "8192"}));
}

TEST(KoboldArguments, UsesTheLegacyCudaFlagWhenTheBuildKnowsOnlyThat) {
    KoboldCapabilities legacy = kModernBuild;
    legacy.cuda_legacy_only = true;
    // The model path is element 0, so the backend flag is always element 1.
    EXPECT_EQ(arguments("cuda", options(std::nullopt, std::nullopt, std::nullopt), legacy)[1],
              "--usecublas");
}

TEST(KoboldArguments, RefusesGraphicsBackendsWithoutLayerSupport) {
    KoboldCapabilities no_layers = kModernBuild;
    no_layers.gpu_layers = false;
    for (const std::string backend : {"cuda", "vulkan"}) {
        EXPECT_EQ(arguments(backend, options(std::nullopt, std::nullopt, std::nullopt), no_layers),
                  Arguments{"Diese KoboldCpp-Version unterstützt keine GPU-Layer. Bitte "
                            "aktualisiere KoboldCpp."});
    }
    // The same build is fine on the CPU, where no layers have to be placed.
    EXPECT_EQ(arguments("cpu", options(std::nullopt, std::nullopt, std::nullopt), no_layers)[1],
              "--usecpu");
}

TEST(IsAllowedBatchSize, AllowsMinusOneAndThePowersOfTwoFrom16To4096) {
    for (const std::int32_t size : {-1, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096}) {
        EXPECT_TRUE(is_allowed_batch_size(size)) << size;
    }
    // 8 and 8192 are powers of two just outside the range, 100 lies inside it but is no power of
    // two, and 0 and -2 surround the special value -1.
    for (const std::int32_t size : {-2, 0, 8, 100, 8192}) {
        EXPECT_FALSE(is_allowed_batch_size(size)) << size;
    }
}

}  // namespace
}  // namespace zanto::kobold
