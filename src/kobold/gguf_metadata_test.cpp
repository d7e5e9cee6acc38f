/*
 * Builds GGUF files with GgufWriter and checks what read_gguf_header makes of them, by value or by
 * exact message. Each file is a chain of writer calls in the order of the format, and the count
 * given to header has to agree with the entries that follow, except where a cut-off file is
 * wanted. Several tests put a wanted text behind a skipped value, because it is found only if the
 * skip ended on the right byte. The tables of limits and broken files run through error_of.
 */
#include "kobold/gguf_metadata.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "kobold/testing/gguf_writer.h"
#include "temp_dir.h"

namespace zanto::kobold {
namespace {

using testing::GgufWriter;

// The smallest length that skip_bytes refuses by itself; one less gets through to GgufInput::skip.
constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
constexpr std::uint32_t kUint8 = 0;
constexpr std::uint32_t kUint32 = 4;

class GgufMetadataTest : public ::testing::Test {
protected:
    // Calls finish before handing out the path, so reading starts after writing has ended. Calls
    // without a name use the same path, so a test that needs two files at once must name them.
    std::string model(const std::function<void(GgufWriter&)>& write,
                      const std::string& name = "model.gguf") {
        const auto path = folder_.path() / name;
        GgufWriter writer(path);
        write(writer);
        writer.finish();
        return path.string();
    }

    // Folds success and failure into one string, which lets accepted and refused files stand in
    // the same table.
    std::string error_of(const std::function<void(GgufWriter&)>& write) {
        const auto answer = read_gguf_header(model(write));
        return answer ? "no error" : answer.error();
    }

    zanto::testing::TempDir folder_;
};

TEST_F(GgufMetadataTest, ReadsTheSixValuesOfVersionsTwoAndThree) {
    for (const std::uint32_t version : {2U, 3U}) {
        const auto path = model([version](GgufWriter& file) {
            // Six of the eight entries are wanted; the token array and the context length are
            // skipped. The array holds texts of different lengths, so it must be walked one by one
            // for general.basename behind it to be found. The two spaces after "Instruct" must
            // survive, since texts are kept untrimmed.
            file.header(version, 8)
                .string_entry("general.architecture", "llama")
                .string_entry("general.name", "Mistral Nemo")
                .entry("tokenizer.ggml.tokens", GgufWriter::kArray)
                .u32(GgufWriter::kString)
                .u64(3)
                .string("<s>")
                .string("</s>")
                .string("hi")
                .string_entry("general.basename", "Nemo")
                .string_entry("general.finetune", "Instruct  ")
                .string_entry("general.size_label", "12B")
                .string_entry("tokenizer.chat_template",
                              "{% for message in messages %}{{ message.content }}{% endfor %}")
                .entry("llama.context_length", kUint32)
                .u32(131072);
        });
        EXPECT_EQ(to_json(*read_gguf_header(path)),
                  core::Json::parse(R"({"architecture":"llama","name":"Mistral Nemo",
                      "basename":"Nemo","finetune":"Instruct  ","size_label":"12B",
                      "chat_template_present":true})"))
            << "version " << version;
    }
}

TEST_F(GgufMetadataTest, PassesOverEveryValueTypeByItsWidth) {
    // After each skipped value a wanted text must still be found exactly.
    const std::vector<std::pair<std::uint32_t, std::string>> values = {{0, "\x01"},
                                                                       {1, "\x01"},
                                                                       {7, "\x01"},
                                                                       {2, std::string(2, 'x')},
                                                                       {3, std::string(2, 'x')},
                                                                       {4, std::string(4, 'x')},
                                                                       {5, std::string(4, 'x')},
                                                                       {6, std::string(4, 'x')},
                                                                       {10, std::string(8, 'x')},
                                                                       {11, std::string(8, 'x')},
                                                                       {12, std::string(8, 'x')}};
    // A wrong width would shift the eight length bytes of the next key, so general.name would be
    // lost or the read would fail.
    for (const auto& [type, value] : values) {
        const auto path = model([type = type, value = value](GgufWriter& file) {
            file.header(3, 2).entry("skipped", type).bytes(value).string_entry("general.name", "n");
        });
        EXPECT_EQ(read_gguf_header(path)->name, "n") << "type " << type;
    }
}

TEST_F(GgufMetadataTest, KeepsTheLaterOfTwoTextsAndIgnoresWantedKeysOfOtherTypes) {
    const auto path = model([](GgufWriter& file) {
        // Of the four entries, the architecture is a UINT32 and is skipped, so its field stays
        // empty. "General.name" differs in case and is skipped as well, which leaves "first" to be
        // replaced by "second".
        file.header(3, 4)
            .string_entry("general.name", "first")
            .entry("general.architecture", kUint32)
            .u32(7)
            .string_entry("General.name", "other case")
            .string_entry("general.name", "second");
    });
    const GgufMetadata metadata = *read_gguf_header(path);
    EXPECT_EQ(metadata.name, "second");
    EXPECT_EQ(metadata.architecture, "");
}

TEST_F(GgufMetadataTest, ReportsAChatTemplateOnlyWhenItWalksTheMessages) {
    // The first text is empty after trimming, the second has braces but not the word "messages",
    // the third has the word but no brace, and the last has both.
    const std::vector<std::pair<std::string, bool>> templates = {
        {" \n\t ", false},
        {"{{ bos_token }}", false},
        {"messages without braces", false},
        {"{% for m in messages %}{% endfor %}", true}};
    for (const auto& [text, usable] : templates) {
        const auto path = model([text = text](GgufWriter& file) {
            file.header(3, 1).string_entry("tokenizer.chat_template", text);
        });
        EXPECT_EQ(read_gguf_header(path)->chat_template_present, usable) << text;
    }
}

TEST_F(GgufMetadataTest, AcceptsEveryLimitAndRefusesOneMore) {
    // Pairs a file exactly at a limit with one just beyond it. A file at the limit is normally
    // accepted; only the last row replaces that default answer.
    struct LimitCase {
        const char* what;
        std::function<void(GgufWriter&)> at_limit;
        std::function<void(GgufWriter&)> beyond;
        const char* error;
        const char* at_limit_answer = "no error";
    };
    // In the first row type 0 is one byte wide, so three of the four value bytes remain unread;
    // with a single entry that does no harm.
    const std::vector<LimitCase> cases = {
        {"key length",
         [](GgufWriter& f) { f.header(3, 1).entry(std::string(4096, 'k'), 0).u32(0); },
         // Truncated after the length: the limit is checked before anything is read.
         [](GgufWriter& f) { f.header(3, 1).u64(4097); },
         "Die GGUF-Metadaten enthalten einen unerwartet langen Textwert."},
        {"text value",
         [](GgufWriter& f) {
             // A text made only of the letter m is no usable template, but that merely leaves the
             // flag false and is no error.
             f.header(3, 1).string_entry("tokenizer.chat_template", std::string(1'048'576, 'm'));
         },
         [](GgufWriter& f) {
             // Only the length is written, not the text, so the refusal has to come from the
             // number itself. Without the check the answer would be "unexpected end of file".
             f.header(3, 1).entry("tokenizer.chat_template", GgufWriter::kString).u64(1'048'577);
         },
         "Die GGUF-Metadaten enthalten einen unerwartet langen Textwert."},
        {"array elements",
         [](GgufWriter& f) {
             f.header(3, 1)
                 .entry("a", GgufWriter::kArray)
                 .u32(kUint8)
                 .u64(10'000'000)
                 .zeros(10'000'000);
         },
         [](GgufWriter& f) {
             // No elements follow. Skipping past the end is allowed, so without the check on the
             // count this file would be accepted.
             f.header(3, 1).entry("a", GgufWriter::kArray).u32(kUint8).u64(10'000'001);
         },
         "Die GGUF-Metadaten enthalten ein unerwartet großes Array."},
        {"entry count",
         [](GgufWriter& f) {
             f.header(3, 1'000'000);
             // All the entries must really be in the file, because each key is read even when its
             // value is skipped.
             for (int index = 0; index < 1'000'000; ++index) {
                 f.entry("k", kUint8).bytes("\x01");
             }
         },
         [](GgufWriter& f) { f.header(3, 1'000'001); },
         "Die GGUF-Datei meldet eine ungültige Anzahl Metadatenfelder."},
        {"skipped text length",
         // A skip that leaves the range of file offsets fails as the system's seek would.
         [](GgufWriter& f) { f.header(3, 1).entry("big", GgufWriter::kString).u64(kTwoTo63 - 1); },
         [](GgufWriter& f) { f.header(3, 1).entry("big", GgufWriter::kString).u64(kTwoTo63); },
         "Ein GGUF-Metadatenwert ist zu groß.", "Invalid argument"},
    };
    for (const LimitCase& limit : cases) {
        // In the last row 2^63 - 1 passes skip_bytes, but the position already lies behind the
        // header, so the sum exceeds the largest 64-bit file offset and skip answers with the text
        // of EINVAL.
        EXPECT_EQ(error_of(limit.at_limit), limit.at_limit_answer) << limit.what;
        EXPECT_EQ(error_of(limit.beyond), limit.error) << limit.what;
    }
}

TEST_F(GgufMetadataTest, PassesOverHugeUnwantedValuesWithoutReadingThem) {
    const auto path = model([](GgufWriter& file) {
        // The unwanted text is far longer than the 1,048,576 bytes allowed for a wanted one; that
        // limit applies only to texts that are read.
        file.header(3, 2)
            .entry("unwanted", GgufWriter::kString)
            .u64(10'000'000)
            .zeros(10'000'000)
            .string_entry("general.name", "after");
    });
    EXPECT_EQ(read_gguf_header(path)->name, "after");
}

TEST_F(GgufMetadataTest, RefusesHostileAndTruncatedFilesWithTheirTexts) {
    struct BrokenCase {
        std::function<void(GgufWriter&)> write;
        const char* error;
    };
    // Builds three arrays inside one another, at depths 0, 1 and 2, so the innermost elements
    // would have depth 3. One such element is refused, while a count of 0 returns from
    // skip_elements before the depth matters.
    const auto nested = [](std::uint64_t innermost_count) {
        return [innermost_count](GgufWriter& f) {
            f.header(3, 1).entry("n", GgufWriter::kArray).u32(GgufWriter::kArray).u64(1);
            f.u32(GgufWriter::kArray)
                .u64(1)
                .u32(kUint8)
                .u64(innermost_count)
                .zeros(innermost_count);
        };
    };
    // The first two files end inside the magic and right after it. Versions 1 and 4 lie just
    // outside the supported pair, and type 13 is one above kLastType.
    const std::vector<BrokenCase> cases = {
        {[](GgufWriter& f) { f.bytes("GGU"); }, "unexpected end of file"},
        {[](GgufWriter& f) { f.bytes("GGUF"); }, "unexpected end of file"},
        {[](GgufWriter& f) { f.bytes("GGML").u32(3).u64(0).u64(0); },
         "Die ausgewählte Datei besitzt keinen gültigen GGUF-Kopf."},
        {[](GgufWriter& f) { f.header(1, 0); },
         "Diese GGUF-Version wird noch nicht unterstützt: 1"},
        {[](GgufWriter& f) { f.header(4, 0); },
         "Diese GGUF-Version wird noch nicht unterstützt: 4"},
        {[](GgufWriter& f) { f.header(3, 1).entry("t", 13).u32(0); },
         "Unbekannter GGUF-Metadatentyp: 13"},
        {nested(1), "Die GGUF-Metadaten enthalten eine ungültige Verschachtelung."},
        {nested(0), "no error"},
        {[](GgufWriter& f) { f.header(3, 2).string_entry("general.name", "n").u64(3).bytes("cu"); },
         "unexpected end of file"},
        // Moving past the end is no failure by itself; only a read there is.
        {[](GgufWriter& f) { f.header(3, 1).entry("cut", GgufWriter::kString).u64(100); },
         "no error"},
        {[](GgufWriter& f) {
             // Cut off like the case before it, but under a wanted key: the text is read, and
             // three of its five bytes are missing.
             f.header(3, 1).entry("general.name", GgufWriter::kString).u64(5).bytes("ab");
         },
         "unexpected end of file"},
    };
    // The writers are functions and say nothing in a failure message, so the index identifies the
    // case.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(error_of(cases[index].write), cases[index].error) << "case " << index;
    }
}

TEST_F(GgufMetadataTest, AnswersEmptyValuesForAFileWithoutMetadata) {
    // With a count of 0 the entry loop never runs, and the defaulted comparison checks every field
    // against its initial value.
    EXPECT_EQ(*read_gguf_header(model([](GgufWriter& f) { f.header(3, 0); })), GgufMetadata{});
}

TEST_F(GgufMetadataTest, ChecksThePathBeforeOpeningTheFile) {
    // The upper-case extension must be accepted too.
    const auto gguf = model([](GgufWriter& f) { f.header(3, 0); }, "upper.GGUF");
    // Holds a valid header, so only the file name can cause its refusal below.
    model([](GgufWriter& f) { f.header(3, 0); }, "notes.txt");
    std::filesystem::create_directory(folder_.path() / "folder.gguf");
    const std::string base = folder_.path().string();

    // Leading spaces and a trailing no-break space, U+00A0, are trimmed from the path before it is
    // used.
    EXPECT_TRUE(read_gguf_header("  " + gguf + "\u00A0"));
    EXPECT_EQ(read_gguf_header(" \n").error(), "Es wurde kein GGUF-Modell ausgewählt.");
    // A directory counts as not found despite its .gguf name. The missing file has a wrong
    // extension as well, which shows that existence is checked first; the message carries the
    // trimmed path.
    for (const std::string name : {"folder.gguf", "missing.txt"}) {
        EXPECT_EQ(read_gguf_header(" " + base + "/" + name + " ").error(),
                  "Die ausgewählte Modelldatei wurde nicht gefunden: " + base + "/" + name);
    }
    EXPECT_EQ(read_gguf_header(base + "/notes.txt").error(),
              "Die ausgewählte Modelldatei ist keine GGUF-Datei.");
}

}  // namespace
}  // namespace zanto::kobold
