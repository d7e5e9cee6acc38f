#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Runs the built zanto-invoke on `input` and returns what it wrote to standard output.
std::string run_invoke(const std::filesystem::path& data_dir, const std::string& input,
                       const zanto::testing::TempDir& scratch) {
    const auto input_path = scratch.path() / "requests.jsonl";
    const auto output_path = scratch.path() / "answers.jsonl";
    std::ofstream(input_path) << input;
    const std::string command = std::string("'") + ZANTO_INVOKE_PATH + "' --data-dir '" +
                                data_dir.string() + "' < '" + input_path.string() + "' > '" +
                                output_path.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return read_file(output_path);
}

TEST(ZantoInvoke, AnswersRequestsInOrderAndKeepsStateAcrossLines) {
    const zanto::testing::TempDir scratch;
    const auto data_dir = scratch.path() / "data";
    const std::string answers = run_invoke(
        data_dir,
        R"({"cmd":"save_state_batch","args":{"entries":[{"key":"a","value":"1"},["b","2"]]}})"
        "\n"
        R"({"cmd":"get_state","args":{"key":"b"}})"
        "\n"
        R"({"cmd":"Get_state","args":{}})"
        "\n",
        scratch);
    EXPECT_EQ(answers,
              "{\"ok\":null}\n"
              "{\"ok\":\"2\"}\n"
              "{\"error\":\"Command Get_state not found\"}\n");
}

TEST(ZantoInvoke, KeepsTheStoreAcrossRuns) {
    const zanto::testing::TempDir scratch;
    const auto data_dir = scratch.path() / "data";
    run_invoke(data_dir,
               R"({"cmd":"save_state","args":{"key":"k","value":"kept"}})"
               "\n",
               scratch);
    EXPECT_EQ(run_invoke(data_dir,
                         R"({"cmd":"get_state","args":{"key":"k"}})"
                         "\n",
                         scratch),
              "{\"ok\":\"kept\"}\n");
}

TEST(ZantoInvoke, StopsWithTheDatabaseErrorWhenTheFileIsNoDatabase) {
    const zanto::testing::TempDir scratch;
    std::ofstream(scratch.path() / "holma_rp.db")
        << "this is not a database, just text long enough";
    const std::string command = std::string("'") + ZANTO_INVOKE_PATH + "' --data-dir '" +
                                scratch.path().string() + "' < /dev/null 2> '" +
                                (scratch.path() / "err").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(scratch.path() / "err"),
              "Fehler beim Starten der Datenbank: error returned from database: (code: 26) file "
              "is not a database\n");
}

}  // namespace
