/*
 * Drives plan_kobold_start with real files in a temporary folder: a fake KoboldCpp that answers
 * with a chosen help text, small GGUF models and an adapter file. The fixture builds a request
 * that is valid by default, and each test changes the part it is about. Refusals are compared by
 * their full message, so the tests also fix which check answers first when several could fail.
 */
#include "kobold/start_plan.h"

#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "kobold/testing/fake_kobold.h"
#include "kobold/testing/gguf_writer.h"
#include "temp_dir.h"

namespace zanto::kobold {
namespace {

using nlohmann::json;

// Checks before anything starts: every request here is refused or planned, never started.
class StartPlanTest : public ::testing::Test {
protected:
    // Prepares the files that the requests refer to. The two models differ only in their template
    // text, and "plain.gguf" is the one that the jinja mode has to refuse.
    StartPlanTest() {
        modern_ = testing::place_fake_kobold(folder(), "koboldcpp-linux-x64");
        write_model("with-template.gguf", "{% for m in messages %}{{ m.content }}{% endfor %}");
        write_model("plain.gguf", "");
        testing::write_file(folder() / "adapter.json", R"({"user_start": "<u>"})");
    }

    // Canonical, because the plan resolves folder links: with a temporary folder behind a link,
    // the expected paths would otherwise differ from the planned ones.
    std::filesystem::path folder() const { return std::filesystem::canonical(folder_.path()); }

    // Writes a model that consists of a header with one metadata entry, enough for planning, which
    // reads no more than the header.
    void write_model(const std::string& name, const std::string& chat_template) {
        testing::GgufWriter model(folder() / name);
        model.header(3, 1).string_entry("tokenizer.chat_template", chat_template);
        model.finish();
    }

    // Builds a start of the modern fake with the given launch options laid over valid defaults, so
    // that a refusal comes from the option under test.
    KoboldStartRequest request(const json& options, std::uint32_t context_size = 8192) const {
        json launch = {{"backend", "cpu"}, {"compatibility", "normal"}};
        // A plain {} arrives as JSON null, which update does not accept, so the defaults are then
        // used alone.
        if (options.is_object()) {
            launch.update(options);
        }
        // The decoded options are taken without a check, so tests may pass only what decodes. A
        // wrong name such as the backend "CUDA" does decode and is refused by the plan.
        return KoboldStartRequest{.kobold_path = modern_.string(),
                                  .model_path = (folder() / "with-template.gguf").string(),
                                  .context_size = context_size,
                                  .options = *decode_launch_options(core::Json(launch))};
    }

    // Gives "planned" for success, so one table column can hold both outcomes.
    std::string error_of(const KoboldStartRequest& start,
                         const platform::SystemSources& sources = {"/", ""}) const {
        const auto plan = plan_kobold_start(start, sources);
        return plan ? "planned" : plan.error();
    }

    // Declared first and so destroyed last, after the members that refer to files in it.
    zanto::testing::TempDir folder_;
    std::filesystem::path modern_;
};

// Tests each range at its limits and one step beyond, and each named choice with an unknown name.
TEST_F(StartPlanTest, AcceptsEveryRangeUpToItsLimitsAndRefusesBeyond) {
    struct Case {
        json options;
        std::uint32_t context_size;
        const char* answer;
    };
    // The backend is "cpu" unless a row names another, so the layer rows show that 1000 is refused
    // even where the count is not used.
    const std::vector<Case> cases = {
        {{}, 2048, "planned"},
        {{}, 131072, "planned"},
        {{}, 2047, "Die Kontextgröße muss zwischen 2048 und 131072 Tokens liegen."},
        {{}, 131073, "Die Kontextgröße muss zwischen 2048 und 131072 Tokens liegen."},
        {{{"gpuLayers", 0}}, 8192, "planned"},
        {{{"gpuLayers", 999}}, 8192, "planned"},
        {{{"gpuLayers", -1}}, 8192, "Die Zahl der GPU-Layer muss zwischen 0 und 999 liegen."},
        {{{"gpuLayers", 1000}}, 8192, "Die Zahl der GPU-Layer muss zwischen 0 und 999 liegen."},
        {{{"threads", 1}}, 8192, "planned"},
        {{{"threads", 512}}, 8192, "planned"},
        {{{"threads", 0}}, 8192, "Die Threadzahl muss zwischen 1 und 512 liegen."},
        {{{"threads", 513}}, 8192, "Die Threadzahl muss zwischen 1 und 512 liegen."},
        {{{"batchSize", -1}}, 8192, "planned"},
        {{{"batchSize", 4096}}, 8192, "planned"},
        {{{"batchSize", 100}}, 8192, "Die ausgewählte Batchgröße wird von ZANTO nicht zugelassen."},
        {{{"batchSize", 8192}},
         8192,
         "Die ausgewählte Batchgröße wird von ZANTO nicht zugelassen."},
        {{{"backend", "CUDA"}}, 8192, "Das ausgewählte Hardwareprofil ist ungültig."},
        {{{"chatTemplate", {{"mode", "Jinja"}, {"adapterPath", ""}}}},
         8192,
         "Der Chat-Template-Modus ist ungültig; KoboldCpp wurde nicht gestartet."},
        {{{"compatibility", "avx"}}, 8192, "Der ausgewählte Kompatibilitätsmodus ist ungültig."},
        {{{"compatibility", "noavx2"}}, 8192, "planned"},
        {{{"compatibility", "failsafe"}}, 8192, "planned"},
    };
    // The options are printed with a mismatch, since the rows share one expectation and the line
    // number alone would not tell them apart.
    for (const Case& start : cases) {
        EXPECT_EQ(error_of(request(start.options, start.context_size)), start.answer)
            << start.options << " context " << start.context_size;
    }
}

// Uses a build whose help names two options only, so that each missing capability gives its own
// message.
TEST_F(StartPlanTest, RefusesWhatTheBuildDoesNotOffer) {
    const auto bare = testing::place_fake_kobold(folder(), "koboldcpp-bare",
                                                 {{"help", "usage: --contextsize --usecuda"}});
    struct Case {
        json options;
        const char* answer;
    };
    // The rows for threads, batch size and compatibility choose "cuda", the one backend this build
    // offers, to get past the backend check. The template rows fail before the backend is looked
    // at. In the manual row the adapter "x" does not exist, yet the missing capability is
    // reported, because it is tested before the file.
    const std::vector<Case> cases = {
        {{{"backend", "cpu"}},
         "Diese KoboldCpp-Datei unterstützt den CPU-Modus nicht. Bitte aktualisiere KoboldCpp."},
        {{{"backend", "vulkan"}},
         "Diese KoboldCpp-Datei unterstützt Vulkan nicht. Verwende eine aktuelle "
         "Standard-/nocuda-Version oder wähle CPU."},
        {{{"backend", "cuda"}, {"threads", 4}},
         "Diese KoboldCpp-Version unterstützt keine manuelle Threadzahl."},
        {{{"backend", "cuda"}, {"batchSize", 512}},
         "Diese KoboldCpp-Version unterstützt die gewählte Batchgröße nicht."},
        {{{"backend", "cuda"}, {"compatibility", "noavx2"}},
         "Diese KoboldCpp-Version unterstützt --noavx2 nicht."},
        {{{"backend", "cuda"}, {"compatibility", "failsafe"}},
         "Diese KoboldCpp-Version unterstützt den Failsafe-Modus nicht."},
        {{{"backend", "cuda"}, {"chatTemplate", {{"mode", "jinja"}, {"adapterPath", ""}}}},
         "Diese KoboldCpp-EXE unterstützt --jinja nicht. Bitte aktualisiere KoboldCpp oder wähle "
         "Automatisch."},
        {{{"backend", "cuda"}, {"chatTemplate", {{"mode", "manual"}, {"adapterPath", "x"}}}},
         "Diese KoboldCpp-EXE unterstützt --chatcompletionsadapter nicht."},
        {{{"backend", "auto"}},
         "Diese KoboldCpp-Datei bietet kein zu der erkannten Hardware passendes CUDA-, Vulkan- "
         "oder CPU-Profil."},
        {{{"backend", "cuda"}}, "planned"},
    };
    for (const Case& start : cases) {
        // The request is built for the modern fake and then pointed at the bare one, so the
        // executable is the only other difference.
        KoboldStartRequest bare_start = request(start.options);
        bare_start.kobold_path = bare.string();
        EXPECT_EQ(error_of(bare_start), start.answer) << start.options;
    }
    // A program whose help names none of the known options is refused as a whole, before the
    // template or the backend is considered.
    const auto none = testing::place_fake_kobold(folder(), "sleepy", {{"help", "usage: sleep"}});
    KoboldStartRequest not_kobold = request({});
    not_kobold.kobold_path = none.string();
    EXPECT_EQ(error_of(not_kobold),
              "Die ausgewählte EXE meldet keine unterstützten KoboldCpp-Startoptionen. Bitte "
              "verwende eine offizielle aktuelle KoboldCpp-Datei.");
}

// Covers the two modes that add arguments: jinja depends on the model, manual on the adapter file.
TEST_F(StartPlanTest, ChecksTheChatTemplateAgainstTheModelAndTheAdapter) {
    // The adapter path is given on purpose, to show that the jinja mode leaves it out of the plan.
    const auto jinja = request({{"chatTemplate", {{"mode", "jinja"}, {"adapterPath", "ignored"}}}});
    const auto planned = plan_kobold_start(jinja, {"/", ""});
    ASSERT_TRUE(planned) << planned.error();
    EXPECT_EQ(planned->template_flags, std::vector<std::string>{"--jinja"});
    EXPECT_EQ(planned->adapter_path, "");

    // A copy of the accepted request with another model, so the refusal can only come from the
    // model.
    KoboldStartRequest without_template = jinja;
    without_template.model_path = (folder() / "plain.gguf").string();
    EXPECT_EQ(error_of(without_template),
              "Diese GGUF-Datei enthält keine verwendbare tokenizer.chat_template-Vorlage. "
              "KoboldCpp wurde nicht gestartet.");

    const std::string adapter = (folder() / "adapter.json").string();
    // The blanks around the path must be gone from both the stored adapter path and the argument.
    const auto manual = plan_kobold_start(
        request({{"chatTemplate", {{"mode", "manual"}, {"adapterPath", "  " + adapter + " "}}}}),
        {"/", ""});
    ASSERT_TRUE(manual) << manual.error();
    EXPECT_EQ(manual->adapter_path, adapter);
    EXPECT_EQ(manual->template_flags,
              (std::vector<std::string>{"--chatcompletionsadapter", adapter}));
    // A path of one blank is trimmed to nothing, so the message ends without a path.
    EXPECT_EQ(error_of(request({{"chatTemplate", {{"mode", "manual"}, {"adapterPath", " "}}}})),
              "Die Chat-Adapter-JSON-Datei wurde nicht gefunden: ");
}

// Resolves the same "auto" request on two simulated machines, one with an NVIDIA card and one
// without.
TEST_F(StartPlanTest, ResolvesAutoForTheAdaptersFound) {
    // A shell script plays nvidia-smi and prints one card: index 0, the name, 10 used and 24564
    // total memory. It needs the execute permission to be run.
    testing::write_file(folder() / "machine/bin/nvidia-smi",
                        "#!/bin/sh\necho '0, NVIDIA GeForce RTX 4090, 10, 24564'\n");
    ::chmod((folder() / "machine/bin/nvidia-smi").c_str(), 0755);
    // Root and search path both lie in the temporary folder, so the adapters of the machine that
    // runs the tests do not decide the result.
    const platform::SystemSources with_nvidia{folder() / "machine",
                                              (folder() / "machine/bin").string()};
    EXPECT_EQ(plan_kobold_start(request({{"backend", "auto"}}), with_nvidia)->backend, "cuda");
    // The script is still in place, but its folder is no longer in the search path, so no card is
    // found.
    EXPECT_EQ(
        plan_kobold_start(request({{"backend", "auto"}}), {folder() / "machine", ""})->backend,
        "cpu");
}

// Shows that folder links are resolved, a link to the model file is kept, and the context size is
// judged before the paths.
TEST_F(StartPlanTest, ChecksThePathsFirstAndPassesThemAbsolute) {
    std::filesystem::create_directory_symlink(folder(), folder() / "link");
    std::filesystem::create_symlink(folder() / "with-template.gguf", folder() / "Chosen.gguf");
    KoboldStartRequest linked = request({});
    // The blank and the tab around the path are there to be trimmed.
    linked.kobold_path = " " + (folder() / "link/koboldcpp-linux-x64").string() + "\t";
    linked.model_path = (folder() / "link/with-template.gguf").string();
    const auto plan = plan_kobold_start(linked, {"/", ""});
    ASSERT_TRUE(plan) << plan.error();
    EXPECT_EQ(plan->executable, modern_);
    EXPECT_EQ(plan->model, folder() / "with-template.gguf");
    EXPECT_EQ(plan->version, "1.99.fake");
    // Both kinds of link in one path: "link" is replaced by the real folder, while "Chosen.gguf"
    // stays.
    linked.model_path = (folder() / "link/Chosen.gguf").string();
    EXPECT_EQ(plan_kobold_start(linked, {"/", ""})->model, folder() / "Chosen.gguf")
        << "a link to the model file keeps the name the user chose";

    KoboldStartRequest missing_model = request({});
    missing_model.model_path = "  ";
    EXPECT_EQ(error_of(missing_model), "Es wurde kein GGUF-Modell ausgewählt.");
    // Wrong in two ways, with context size 1 and no executable, so the message shows which check
    // runs first.
    KoboldStartRequest missing_kobold = request({}, 1);
    missing_kobold.kobold_path = "";
    EXPECT_EQ(error_of(missing_kobold),
              "Die Kontextgröße muss zwischen 2048 und 131072 Tokens liegen.")
        << "the context size is checked first";
}

}  // namespace
}  // namespace zanto::kobold
