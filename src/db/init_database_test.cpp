/*
 * Runs init_database on real files in a temporary folder and inspects the outcome through a
 * connection of its own. Where an older file is needed, the test first builds it by hand and
 * closes it. The helpers read back column names, the stored CREATE statements or a single value,
 * so the tests compare what the file holds and not just that the call succeeded.
 */
#include "db/init_database.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/connection.h"
#include "temp_dir.h"

namespace zanto::db {
namespace {

std::vector<std::string> column_names(Connection& connection, const std::string& table) {
    auto statement = std::move(connection.prepare("PRAGMA table_info(" + table + ")")).value();
    std::vector<std::string> names;
    while (*statement.step()) {
        // Column 1 of table_info is the name; the rows come in the table's column order.
        names.push_back(statement.column_text(1));
    }
    return names;
}

// The index SQLite makes for a TEXT primary key has no SQL of its own, so the NULL filter leaves
// it out. Sorting by name keeps the result independent of creation order.
std::string schema(Connection& connection) {
    auto statement =
        std::move(
            connection.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"))
            .value();
    std::string text;
    while (*statement.step()) {
        text += statement.column_text(0) + "\n";
    }
    return text;
}

std::string single_text(Connection& connection, const std::string& sql) {
    auto statement = std::move(connection.prepare(sql)).value();
    // This step also moves to the first row, without which there would be no column to read.
    EXPECT_TRUE(*statement.step()) << sql;
    return statement.column_text(0);
}

class InitDatabaseTest : public ::testing::Test {
protected:
    // Opening creates a missing file, so this serves both to prepare an old database and to
    // inspect a finished one.
    std::unique_ptr<Connection> open_fixture() {
        return std::move(Connection::open(path_, {})).value();
    }

    // Must be declared before path_, whose initializer uses it.
    testing::TempDir folder_;
    std::filesystem::path path_ = folder_.path() / "holma_rp.db";
};

TEST_F(InitDatabaseTest, CreatesBothTablesCompleteInANewFile) {
    ASSERT_TRUE(init_database(path_));
    auto connection = open_fixture();
    // SQLite stores a CREATE statement's text and extends it when a column is added. The exact
    // match therefore also shows that no migration altered the new table.
    EXPECT_EQ(schema(*connection),
              "CREATE TABLE app_state (\n"
              "    key TEXT PRIMARY KEY,\n"
              "    value TEXT NOT NULL\n"
              ")\n"
              "CREATE TABLE security_config (\n"
              "    id INTEGER PRIMARY KEY CHECK (id = 1),\n"
              "    format_version INTEGER NOT NULL,\n"
              "    algorithm TEXT NOT NULL,\n"
              "    salt TEXT NOT NULL,\n"
              "    iterations INTEGER NOT NULL,\n"
              "    verifier TEXT NOT NULL,\n"
              "    wrapped_data_key TEXT NOT NULL DEFAULT '',\n"
              "    recovery_salt TEXT NOT NULL DEFAULT '',\n"
              "    recovery_iterations INTEGER NOT NULL DEFAULT 600000,\n"
              "    recovery_wrapped_key TEXT NOT NULL DEFAULT '',\n"
              "    data_verifier TEXT NOT NULL DEFAULT '',\n"
              "    windows_unlock_mode TEXT NOT NULL DEFAULT 'off'\n"
              ")\n");
}

TEST_F(InitDatabaseTest, AddsTheMissingColumnsOfALegacyConfigurationInOrder) {
    {
        // The block closes this connection before init_database opens the file.
        auto legacy = open_fixture();
        ASSERT_TRUE(legacy->execute(
            "CREATE TABLE security_config (id INTEGER PRIMARY KEY CHECK (id = 1), format_version "
            "INTEGER NOT NULL, algorithm TEXT NOT NULL, salt TEXT NOT NULL, iterations INTEGER "
            "NOT NULL, verifier TEXT NOT NULL)"));
        // The row gives the new columns something to fill. SQLite adds a NOT NULL column only with
        // a default that is not null, and that default is what this row then shows.
        ASSERT_TRUE(legacy->execute(
            "INSERT INTO security_config VALUES (1, 1, 'AES-256-GCM', 's', 600000, 'v')"));
    }
    ASSERT_TRUE(init_database(path_));

    auto connection = open_fixture();
    // SQLite appends added columns, so the six old ones come first and the new ones follow in
    // migration order.
    EXPECT_EQ(column_names(*connection, "security_config"),
              (std::vector<std::string>{"id", "format_version", "algorithm", "salt", "iterations",
                                        "verifier", "wrapped_data_key", "recovery_salt",
                                        "recovery_iterations", "recovery_wrapped_key",
                                        "data_verifier", "windows_unlock_mode"}));
    // Four of the six values are empty: two before 600000 and two between it and "off". A NULL in
    // any of them would make the whole joined text NULL.
    EXPECT_EQ(single_text(*connection,
                          "SELECT wrapped_data_key || '|' || recovery_salt || '|' || "
                          "recovery_iterations || '|' || recovery_wrapped_key || '|' || "
                          "data_verifier || '|' || windows_unlock_mode FROM security_config"),
              "||600000|||off");

    const std::string migrated = schema(*connection);
    // A second start must succeed and change nothing; adding a column that already exists would be
    // an error.
    ASSERT_TRUE(init_database(path_));
    EXPECT_EQ(schema(*connection), migrated);
}

TEST_F(InitDatabaseTest, AddsOnlyWhatIsStillMissing) {
    {
        auto partial = open_fixture();
        // Two of the later columns are already here, defined differently from those of a new file.
        // init_database looks for columns by name alone, so it leaves both as they are.
        ASSERT_TRUE(partial->execute(
            "CREATE TABLE security_config (id INTEGER PRIMARY KEY CHECK (id = 1), format_version "
            "INTEGER NOT NULL, algorithm TEXT NOT NULL, salt TEXT NOT NULL, iterations INTEGER "
            "NOT NULL, verifier TEXT NOT NULL, recovery_salt TEXT NOT NULL DEFAULT 'kept', "
            "data_verifier TEXT)"));
    }
    ASSERT_TRUE(init_database(path_));
    auto connection = open_fixture();
    // The two columns already present keep their places after "verifier", and the four missing
    // ones follow.
    EXPECT_EQ(column_names(*connection, "security_config"),
              (std::vector<std::string>{"id", "format_version", "algorithm", "salt", "iterations",
                                        "verifier", "recovery_salt", "data_verifier",
                                        "wrapped_data_key", "recovery_iterations",
                                        "recovery_wrapped_key", "windows_unlock_mode"}));
}

TEST_F(InitDatabaseTest, LeavesAnExistingAppStateTableAsItIs) {
    {
        auto legacy = open_fixture();
        // The `extra` column tells this table from a newly created one, which has only key and
        // value.
        ASSERT_TRUE(
            legacy->execute("CREATE TABLE app_state (key TEXT, value TEXT, extra INTEGER)"));
    }
    ASSERT_TRUE(init_database(path_));
    auto connection = open_fixture();
    EXPECT_EQ(column_names(*connection, "app_state"),
              (std::vector<std::string>{"key", "value", "extra"}));
}

TEST_F(InitDatabaseTest, FailsWithTheDatabaseMessage) {
    // The temporary stream is destroyed at the end of this statement, so the text is on file
    // before the database is opened.
    std::ofstream(path_) << "plain text where a database should be";
    // SQLite does not read the file's header on opening, so the error comes from a later
    // statement.
    const auto not_a_database = init_database(path_);
    ASSERT_FALSE(not_a_database);
    EXPECT_EQ(not_a_database.error(),
              "error returned from database: (code: 26) file is not a database");

    // SQLite creates a missing file but not a missing folder, so here the open itself fails.
    const auto unreachable = init_database(folder_.path() / "missing" / "holma_rp.db");
    ASSERT_FALSE(unreachable);
    EXPECT_EQ(unreachable.error(),
              "error returned from database: (code: 14) unable to open database file");
}

}  // namespace
}  // namespace zanto::db
