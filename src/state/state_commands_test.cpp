/*
 * Runs the state commands by name against a harness with a real database and compares whole
 * answers and error texts. The fixture reaches the database in two ways: through the commands, and
 * through a connection of its own, which sets up rows and counts them without relying on the code
 * under test. Tests of refusals look at the rows afterwards as well, since a refused call must
 * leave nothing behind. A table of malformed arguments follows, where each case gets its own
 * harness.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::state {
namespace {

using core::Json;

Json entry(const std::string& key, const std::string& value) {
    return Json{{"key", key}, {"value", value}};
}

Json batch(const Json& entries) {
    return Json{{"entries", entries}};
}

class StateCommandsTest : public ::testing::Test {
protected:
    // For reads that must succeed, since the answer is dereferenced at once; refused reads go
    // through call itself.
    Json get(const std::string& key) { return *harness_.call("get_state", Json{{"key", key}}); }

    // Writes a row past the commands. It returns void because the ASSERT macros need that; a
    // failed one leaves only this helper, not the test that called it.
    void put_directly(const std::string& key, const std::string& value) {
        auto connection = harness_.open_database();
        auto insert =
            std::move(connection->prepare("INSERT OR REPLACE INTO app_state VALUES (?, ?)"))
                .value();
        ASSERT_TRUE(insert.bind_text(1, key));
        ASSERT_TRUE(insert.bind_text(2, value));
        ASSERT_TRUE(insert.run());
    }

    // Answers the count as text, so tests compare it with "128" and not 128. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::string row_count() {
        auto connection = harness_.open_database();
        auto count = std::move(connection->prepare("SELECT count(*) FROM app_state")).value();
        EXPECT_TRUE(*count.step());
        return count.column_text(0);
    }

    testing::CommandHarness harness_;
};

TEST_F(StateCommandsTest, StoresAndAnswersValuesExactlyAsGiven) {
    // The last value passes its length, 10, because a string built from the literal alone would
    // end at the zero byte after "nul".
    for (const std::string& value :
         std::vector<std::string>{"", "plain", "zanto-sec:v1:looks:sealed", "ümlaut 😀",
                                  std::string("nul\0inside", 10)}) {
        ASSERT_TRUE(harness_.call("save_state", Json{{"key", "k"}, {"value", value}}));
        EXPECT_EQ(get("k"), Json(value));
    }
    // A key without a row answers null, which keeps it apart from the stored empty string in the
    // list above.
    EXPECT_EQ(get("never_written"), Json(nullptr));
}

// The third entry shows that an unknown field is ignored and that the order of the fields does not
// matter.
TEST_F(StateCommandsTest, AcceptsObjectAndPairEntriesInOneBatch) {
    EXPECT_EQ(
        *harness_.call("save_state_batch",
                       batch(Json::array({entry("a", "1"), Json::array({"b", "2"}),
                                          Json{{"extra", 1}, {"value", "3"}, {"key", "c"}}}))),
        Json(nullptr));
    EXPECT_EQ(get("a"), Json("1"));
    EXPECT_EQ(get("b"), Json("2"));
    EXPECT_EQ(get("c"), Json("3"));
}

// Tests both sides of the limit: 128 entries are stored, and the same batch with one more is
// refused as a whole.
TEST_F(StateCommandsTest, AcceptsOneHundredTwentyEightEntriesAndRefusesMore) {
    Json entries = Json::array();
    for (int index = 0; index < 128; ++index) {
        entries.push_back(entry("key_" + std::to_string(index), std::to_string(index)));
    }
    ASSERT_TRUE(harness_.call("save_state_batch", batch(entries)));
    EXPECT_EQ(row_count(), "128");

    entries.push_back(entry("key_128", "128"));
    // The values change too, so that a batch written in part would show: key_0 would then read
    // "changed" instead of "0", even with the row count still at 128.
    for (auto& written : entries) {
        written["value"] = "changed";
    }
    const auto refused = harness_.call("save_state_batch", batch(entries));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Zu viele Speicherwerte in einem Vorgang.");
    EXPECT_EQ(row_count(), "128");
    EXPECT_EQ(get("key_0"), Json("0"));
}

// In the first batch the bad key comes third, after two good ones, so a row count of 0 shows that
// the keys are checked before the first write.
TEST_F(StateCommandsTest, RefusesInvalidKeysBeforeWritingAnything) {
    const std::string long_key(129, 'k');
    const std::vector<std::pair<std::string, Json>> calls = {
        {"get_state", Json{{"key", long_key}}},
        {"save_state", Json{{"key", "a/b"}, {"value", "v"}}},
        {"save_state_batch",
         batch(Json::array({entry("a", "1"), entry("b", "2"), entry("ä", "3")}))},
        {"save_state_batch", batch(Json::array({entry("", "1")}))},
    };
    for (const auto& [name, args] : calls) {
        const auto answer = harness_.call(name, args);
        ASSERT_FALSE(answer) << args;
        EXPECT_EQ(answer.error(), "Ein Speicherschlüssel ist ungültig.") << args;
    }
    EXPECT_EQ(row_count(), "0");
    // The longest key allowed, one byte shorter than long_key, still goes through.
    EXPECT_TRUE(harness_.call("save_state", Json{{"key", std::string(128, 'k')}, {"value", "v"}}));
}

TEST_F(StateCommandsTest, KeepsTheLaterValueOfAKeyNamedTwice) {
    ASSERT_TRUE(harness_.call(
        "save_state_batch",
        batch(Json::array({entry("a", "first"), entry("b", "x"), entry("a", "second")}))));
    EXPECT_EQ(get("a"), Json("second"));
}

// The first four writes of the batch are acceptable and the fifth is not, so the old values can
// only survive if the whole batch is one transaction.
TEST_F(StateCommandsTest, LeavesEveryRowAsItWasWhenTheFifthWriteFails) {
    for (const char* key : {"a", "b", "c", "d"}) {
        put_directly(key, "before");
    }
    {
        auto connection = harness_.open_database();
        // The trigger refuses the key e and no other, which makes the database itself fail in the
        // middle of the batch, long after the arguments have passed their checks.
        ASSERT_TRUE(connection->execute(
            "CREATE TRIGGER refuse_e BEFORE INSERT ON app_state WHEN NEW.key = 'e' "
            "BEGIN SELECT RAISE(ABORT, 'refused e'); END"));
    }
    const auto answer = harness_.call(
        "save_state_batch",
        batch(Json::array({entry("a", "after"), entry("b", "after"), entry("c", "after"),
                           entry("d", "after"), entry("e", "after")})));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), "error returned from database: (code: 1811) refused e");
    for (const char* key : {"a", "b", "c", "d"}) {
        EXPECT_EQ(get(key), Json("before")) << key;
    }
    EXPECT_EQ(get("e"), Json(nullptr));
    ASSERT_TRUE(harness_.call("save_state", Json{{"key", "a"}, {"value", "next"}}))
        << "the failed batch must not leave its transaction open";
}

// An empty batch and an invalid key are answered before the lock is asked for, and reads do
// without it.
TEST_F(StateCommandsTest, AnswersAnEmptyBatchWhileAnotherWriteHoldsTheLock) {
    // Held to the end of the test, so a call that needed the lock could not answer while the test
    // waits for it.
    const auto held = harness_.state().op_lock.lock();
    EXPECT_EQ(*harness_.call("save_state_batch", batch(Json::array())), Json(nullptr));
    const auto refused = harness_.call("save_state", Json{{"key", "bad key"}, {"value", "v"}});
    EXPECT_EQ(refused.error(), "Ein Speicherschlüssel ist ungültig.");
    EXPECT_EQ(get("k"), Json(nullptr)) << "reads never wait for the lock";
}

TEST_F(StateCommandsTest, WritesWaitForTheOperationLock) {
    // Declared outside the block, so the pending write outlives the lock that holds it up.
    std::future<core::Result<Json>> write;
    {
        const auto held = harness_.state().op_lock.lock();
        write = harness_.call_async("save_state", Json{{"key", "k"}, {"value", "v"}});
        // A timeout is the expected result here: the write must still be waiting while the lock is
        // held.
        EXPECT_EQ(write.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    }
    // The lock went with the end of the block. The long limit only matters on failure, since
    // wait_for returns as soon as the write is done.
    EXPECT_EQ(write.wait_for(std::chrono::minutes(5)), std::future_status::ready);
    EXPECT_EQ(get("k"), Json("v"));
}

// One refused call: the command, its arguments as JSON text, and the complete error text expected.
struct ArgumentCase {
    const char* command;
    const char* args;
    const char* error;
};

class StateArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

// The read at the end uses the key a, the one the malformed calls name, so an entry written before
// the error was found would show up.
TEST_P(StateArgumentsTest, RefusesMalformedArgumentsAndWritesNothing) {
    testing::CommandHarness harness;
    const auto answer = harness.call(GetParam().command, Json::parse(GetParam().args));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), GetParam().error);
    EXPECT_EQ(*harness.call("get_state", Json{{"key", "a"}}), Json(nullptr));
}

// The first case puts a good entry before a broken one, to show that decoding finishes before any
// write. An argument that is absent altogether is reported differently from a field missing inside
// an entry, and pairs that are too short and too long have their own wordings.
INSTANTIATE_TEST_SUITE_P(
    Malformed, StateArgumentsTest,
    ::testing::Values(
        ArgumentCase{
            "save_state_batch", R"({"entries":[{"key":"a","value":"1"},{"key":"b"}]})",
            "invalid args `entries` for command `save_state_batch`: missing field `value`"},
        ArgumentCase{"save_state_batch", R"({"entries":[{"value":"1"}]})",
                     "invalid args `entries` for command `save_state_batch`: missing field `key`"},
        ArgumentCase{"save_state_batch", R"({"entries":[{"key":"a","value":1}]})",
                     "invalid args `entries` for command `save_state_batch`: invalid type: integer "
                     "`1`, expected a string"},
        ArgumentCase{"save_state_batch", R"({"entries":[["a"]]})",
                     "invalid args `entries` for command `save_state_batch`: invalid length 1, "
                     "expected struct StateWrite with 2 elements"},
        ArgumentCase{"save_state_batch", R"({"entries":[["a","1","2"]]})",
                     "invalid args `entries` for command `save_state_batch`: invalid length 3, "
                     "expected fewer elements in array"},
        ArgumentCase{"save_state_batch", R"({"entries":[["a",null]]})",
                     "invalid args `entries` for command `save_state_batch`: invalid type: null, "
                     "expected a string"},
        ArgumentCase{"save_state_batch", R"({"entries":["a"]})",
                     "invalid args `entries` for command `save_state_batch`: invalid type: string "
                     "\"a\", expected struct StateWrite"},
        ArgumentCase{"save_state_batch", R"({"entries":{"key":"a","value":"1"}})",
                     "invalid args `entries` for command `save_state_batch`: invalid type: map, "
                     "expected a sequence"},
        ArgumentCase{"save_state_batch", R"({})",
                     "invalid args `entries` for command `save_state_batch`: command "
                     "save_state_batch missing required key entries"},
        ArgumentCase{"save_state", R"({"key":"a"})",
                     "invalid args `value` for command `save_state`: command save_state missing "
                     "required key value"},
        ArgumentCase{"save_state", R"({"key":"a","value":false})",
                     "invalid args `value` for command `save_state`: invalid type: boolean "
                     "`false`, expected a string"}));

}  // namespace
}  // namespace zanto::state
