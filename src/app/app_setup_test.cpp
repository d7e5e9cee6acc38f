/*
 * Runs app_setup on temporary folders and checks what it leaves on disk, namely the permission
 * bits of the folder, the database and its journal, and the text it returns when the database
 * cannot be opened.
 */
#include "app/app_setup.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "db/connection.h"
#include "db/transaction.h"
#include "temp_dir.h"

namespace zanto::app {
namespace {

mode_t mode_of(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // The mask drops the file-type bits of st_mode, so a folder whose full mode is 040700 compares
    // as 0700.
    return status.st_mode & 07777;
}

TEST(AppSetup, KeepsTheFolderTheDatabaseAndItsJournalPrivate) {
    const testing::TempDir scratch;
    const auto data_dir = scratch.path() / "share" / "app.zanto.desktop";
    const auto state = app_setup(data_dir);
    ASSERT_TRUE(state) << state.error();
    EXPECT_EQ(mode_of(data_dir), 0700U);
    EXPECT_EQ(mode_of(data_dir / "holma_rp.db"), 0600U);

    // The rollback journal exists only while a write transaction runs.
    auto connection = std::move((*state)->pool->acquire()).value();
    auto transaction =
        std::move(db::Transaction::begin(*connection, db::TransactionKind::write)).value();
    // SQLite creates the journal with the first change, not when the transaction begins, so the
    // insert has to come before the journal's mode is read.
    ASSERT_TRUE(connection->execute("INSERT INTO app_state VALUES ('k', 'v')"));
    EXPECT_EQ(mode_of(data_dir / "holma_rp.db-journal"), 0600U);
}

TEST(AppSetup, NamesTheDatabaseFailure) {
    const testing::TempDir scratch;
    // The file exists before app_setup runs and has no SQLite header, so the failure comes from
    // opening the database and not from creating the folder.
    std::ofstream(scratch.path() / "holma_rp.db") << "plain text where a database should be";
    const auto state = app_setup(scratch.path());
    ASSERT_FALSE(state);
    EXPECT_EQ(state.error(),
              "Fehler beim Starten der Datenbank: error returned from database: (code: 26) file is "
              "not a database");
}

}  // namespace
}  // namespace zanto::app
