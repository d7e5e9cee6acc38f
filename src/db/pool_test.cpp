/*
 * Runs the pool against real database files in a temporary folder and observes it through the
 * connections it lends. Scopes matter throughout: leaving a block returns a connection or ends a
 * transaction, and the checks after it look at the result. A temporary table serves as the mark
 * that shows whether two loans were the same connection.
 */
#include "db/pool.h"

#include <gtest/gtest.h>

#include "db/transaction.h"
#include "temp_dir.h"

namespace zanto::db {
namespace {

using std::chrono::milliseconds;

class PoolTest : public ::testing::Test {
protected:
    std::shared_ptr<Pool> open_pool(const PoolOptions& options) {
        return std::move(Pool::open(folder_.path() / "pool.db", options)).value();
    }

    // A temporary table lives only on the connection that made it: it tells connections apart.
    static void mark(Connection& connection) {
        ASSERT_TRUE(connection.execute("CREATE TEMP TABLE marker (x)"));
    }
    static bool marked(Connection& connection) {
        return static_cast<bool>(connection.execute("SELECT x FROM temp.marker"));
    }

    // Belongs to the fixture, so it outlives the pools and connections that are local to a test
    // body.
    testing::TempDir folder_;
};

TEST_F(PoolTest, TimesOutWhenEveryConnectionIsLent) {
    PoolOptions options;
    options.max_connections = 2;
    options.acquire_timeout = milliseconds(50);
    auto pool = open_pool(options);
    auto first = pool->acquire();
    auto second = pool->acquire();
    ASSERT_TRUE(first && second);
    // Both places are still held by the results above, so this call waits the full 50 ms and then
    // fails.
    const auto third = pool->acquire();
    ASSERT_FALSE(third);
    EXPECT_EQ(third.error(), "pool timed out while waiting for an open connection");
}

TEST_F(PoolTest, ReusesAReturnedConnection) {
    // The default limit leaves room for more connections, so finding the mark again shows that an
    // idle one is preferred to opening another.
    auto pool = open_pool({});
    {
        auto connection = std::move(pool->acquire()).value();
        mark(*connection);
    }
    auto again = std::move(pool->acquire()).value();
    EXPECT_TRUE(marked(*again));
}

TEST_F(PoolTest, ReplacesConnectionsPastTheirLifetime) {
    PoolOptions options;
    // With a lifetime of zero every age counts as expired, so each connection is closed on its
    // return, including the one that Pool::open() makes.
    options.max_lifetime = milliseconds(0);
    auto pool = open_pool(options);
    {
        auto connection = std::move(pool->acquire()).value();
        mark(*connection);
    }
    auto again = std::move(pool->acquire()).value();
    EXPECT_FALSE(marked(*again));
}

TEST_F(PoolTest, OpensEveryConnectionWithSecureDeleteAndForeignKeys) {
    PoolOptions options;
    options.max_connections = 2;
    auto pool = open_pool(options);
    auto first = std::move(pool->acquire()).value();
    // Held together with the first, so this must be a separate connection, opened by acquire() and
    // not by Pool::open().
    auto second = std::move(pool->acquire()).value();
    // Debian's SQLite has secure_delete on by default, other builds do not; we rely on neither.
    for (Connection* connection : {&*first, &*second}) {
        for (const char* pragma : {"PRAGMA secure_delete", "PRAGMA foreign_keys"}) {
            auto statement = std::move(connection->prepare(pragma)).value();
            // The star reads the bool inside the result: a row must be there before its column is
            // read.
            ASSERT_TRUE(*statement.step());
            EXPECT_EQ(statement.column_text(0), "1") << pragma;
        }
    }
}

TEST_F(PoolTest, RollsBackATransactionThatWasNotCommitted) {
    auto pool = open_pool({});
    auto connection = std::move(pool->acquire()).value();
    ASSERT_TRUE(connection->execute("CREATE TABLE t (x)"));
    {
        auto transaction =
            std::move(Transaction::begin(*connection, TransactionKind::write)).value();
        ASSERT_TRUE(connection->execute("INSERT INTO t VALUES (1)"));
    }
    EXPECT_FALSE(connection->in_transaction());
    // Declared after the connection and therefore destroyed before it, so the statement is back in
    // its cache before the connection returns to the pool.
    auto count = std::move(connection->prepare("SELECT count(*) FROM t")).value();
    ASSERT_TRUE(*count.step());
    EXPECT_EQ(count.column_text(0), "0");
}

}  // namespace
}  // namespace zanto::db
