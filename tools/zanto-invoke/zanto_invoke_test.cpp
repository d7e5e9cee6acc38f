/*
 * Runs the zanto-invoke program as a separate process and checks what it prints. Two tests feed it
 * request lines through run_zanto_invoke and compare the answers; the third starts it through the
 * shell on a broken database file and checks its exit status and error output. Each test works in
 * its own temporary directory.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "invoke_process.h"
#include "temp_dir.h"

namespace {

using zanto::testing::read_whole_file;
using zanto::testing::run_zanto_invoke;

TEST(ZantoInvoke, AnswersRequestsInOrderAndKeepsStateAcrossLines) {
    const zanto::testing::TempDir scratch;
    const auto data_dir = scratch.path() / "data";
    // The batch gives one entry as an object and one as a pair; reading `b` back as "2" shows the
    // pair was stored. `Get_state` is not found because command names are case-sensitive.
    const std::string answers = run_zanto_invoke(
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
    // This answer is not checked, so a failed save shows up only in the second run's read.
    run_zanto_invoke(data_dir,
                     R"({"cmd":"save_state","args":{"key":"k","value":"kept"}})"
                     "\n",
                     scratch);
    EXPECT_EQ(run_zanto_invoke(data_dir,
                               R"({"cmd":"get_state","args":{"key":"k"}})"
                               "\n",
                               scratch),
              "{\"ok\":\"kept\"}\n");
}

TEST(ZantoInvoke, StopsWithTheDatabaseErrorWhenTheFileIsNoDatabase) {
    const zanto::testing::TempDir scratch;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(scratch.path() / "holma_rp.db")
        << "this is not a database, just text long enough";
    const std::string command = std::string("'") + ZANTO_INVOKE_PATH + "' --data-dir '" +
                                scratch.path().string() + "' < /dev/null 2> '" +
                                (scratch.path() / "err").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(read_whole_file(scratch.path() / "err"),
              "Fehler beim Starten der Datenbank: error returned from database: (code: 26) file "
              "is not a database\n");
}

}  // namespace
