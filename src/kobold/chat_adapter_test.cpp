/*
 * Writes adapter files into a temporary folder and compares the answer of validate_chat_adapter
 * with an exact path or message. Most tests go through error_of, which writes the content and
 * checks it in one step. Where a file is meant to fail for one reason, the rest of it is kept
 * valid.
 */
#include "kobold/chat_adapter.h"

#include <string>

#include <gtest/gtest.h>

#include "kobold/testing/fake_kobold.h"
#include "temp_dir.h"

namespace zanto::kobold {
namespace {

using testing::write_file;

class ChatAdapterTest : public ::testing::Test {
protected:
    std::filesystem::path adapter(const std::string& content,
                                  const std::string& name = "adapter.json") {
        const auto path = canonical_folder() / name;
        write_file(path, content);
        return path;
    }

    std::string error_of(const std::string& content) {
        const auto answer = validate_chat_adapter(adapter(content));
        return answer ? "no error" : answer.error();
    }

    // The temporary folder may itself lie behind a link; resolving it here lets the expected paths
    // match the resolved path that the validator returns.
    std::filesystem::path canonical_folder() const {
        return std::filesystem::canonical(folder_.path());
    }

    zanto::testing::TempDir folder_;
};

TEST_F(ChatAdapterTest, AnswersTheCanonicalPathWhicheverWayTheFileIsReached) {
    const auto path =
        adapter(R"({"system_start": "<|sys|>", "max_length": 4096, "x": [1]})", "Upper.JSON");
    // This link points back at its own folder, so linked/./Upper.JSON reaches the same file
    // through a link and a dot.
    std::filesystem::create_directory_symlink(canonical_folder(), canonical_folder() / "linked");
    std::filesystem::create_symlink(path, canonical_folder() / "alias.json");
    for (const auto& reached : {path, canonical_folder() / "linked" / "." / "Upper.JSON",
                                canonical_folder() / "alias.json"}) {
        EXPECT_EQ(*validate_chat_adapter(reached), path.string()) << reached;
    }
}

TEST_F(ChatAdapterTest, ChecksTheShapeInItsOrder) {
    struct ShapeCase {
        std::string content;
        std::string error;
    };
    // The last two cases pin down which field is named: system_start comes before user_start in
    // kRoleFields although the file has it second, and user_start is reported before the equally
    // wrong tools_end.
    const std::vector<ShapeCase> cases = {
        {R"({"user_start": ""})", "no error"},
        {R"({"assistant_gen": "x", "max_length": 0})", "no error"},
        {R"([{"user_start": "x"}])", "Der Chat-Adapter muss ein JSON-Objekt sein."},
        {R"("user_start")", "Der Chat-Adapter muss ein JSON-Objekt sein."},
        {"null", "Der Chat-Adapter muss ein JSON-Objekt sein."},
        {R"({"max_length": 10})", "Der Chat-Adapter enthält keine unterstützten Rollenfelder."},
        {R"({"system_start": 1})", "Der Chat-Adapter enthält keine unterstützten Rollenfelder."},
        {R"({"user_start": "x", "system_start": 1})",
         "Das Rollenfeld system_start im Chat-Adapter muss Text sein."},
        {R"({"system_start": "x", "user_start": null, "tools_end": 2})",
         "Das Rollenfeld user_start im Chat-Adapter muss Text sein."},
    };
    for (const ShapeCase& shape : cases) {
        EXPECT_EQ(error_of(shape.content), shape.error) << shape.content;
    }
}

TEST_F(ChatAdapterTest, AcceptsOnlyANonNegativeWholeMaxLength) {
    for (const std::string value : {"4096", "0"}) {
        EXPECT_EQ(error_of(R"({"user_start":"u","max_length":)" + value + "}"), "no error");
    }
    // These fail for different reasons: -1 is an integer but negative, the numbers with a point or
    // exponent are floating point even when whole, and the last kinds are text and null.
    for (const std::string value : {"-1", "4096.5", "4.096e3", "\"4096\"", "null", "4096.0"}) {
        EXPECT_EQ(error_of(R"({"user_start":"u","max_length":)" + value + "}"),
                  "max_length im Chat-Adapter muss eine nicht negative ganze Zahl sein.")
            << value;
    }
}

TEST_F(ChatAdapterTest, RefusesFilesThatAreNoUsableJson) {
    EXPECT_EQ(error_of("{\"user_start\": \"\xFF\"}"),
              "Chat-Adapter konnte nicht gelesen werden: the file is not valid UTF-8");
    // The byte-order mark is valid UTF-8, so it passes that check and is caught only in
    // parse_adapter.
    EXPECT_EQ(error_of("\xEF\xBB\xBF{\"user_start\": \"x\"}"),
              "Die Chat-Adapter-Datei enthält kein gültiges JSON: syntax error at line 1, column "
              "1: unexpected byte-order mark");
    // Only the beginning is compared, since the remaining words come from the parser.
    EXPECT_TRUE(error_of("{\"user_start\": }")
                    .starts_with("Die Chat-Adapter-Datei enthält kein gültiges JSON: parse error"));
    EXPECT_EQ(error_of("9E9990944295422"),
              "Die Chat-Adapter-Datei enthält kein gültiges JSON: number overflow parsing "
              "'9E9990944295422'");
}

TEST_F(ChatAdapterTest, RefusesAFileLargerThan128KibBeforeReadingIt) {
    const std::string start = R"({"user_start": ")";
    const std::string end = "\"}";
    // The frame takes 16 + 2 bytes, so 131054 letters bring the file to exactly 131072.
    const std::string fitting = start + std::string(131'072 - start.size() - end.size(), 'x') + end;
    EXPECT_EQ(error_of(fitting), "no error");
    // A trailing space is still valid JSON, which leaves the size as the sole reason for the
    // refusal.
    EXPECT_EQ(error_of(fitting + " "), "Die Chat-Adapter-Datei ist zu groß (maximal 128 KiB).");
}

TEST_F(ChatAdapterTest, NamesThePathAsGivenWhenThereIsNoJsonFile) {
    // The content is a valid adapter, so the refusal must come from the extension.
    adapter(R"({"user_start": "x"})", "adapter.txt");
    std::filesystem::create_directory(canonical_folder() / "folder.json");
    for (const std::string name : {"adapter.txt", "folder.json", "missing.json"}) {
        const auto path = canonical_folder() / name;
        EXPECT_EQ(validate_chat_adapter(path).error(),
                  "Die Chat-Adapter-JSON-Datei wurde nicht gefunden: " + path.string());
    }
    EXPECT_EQ(validate_chat_adapter("").error(),
              "Die Chat-Adapter-JSON-Datei wurde nicht gefunden: ");
}

}  // namespace
}  // namespace zanto::kobold
