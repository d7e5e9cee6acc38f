/*
 * Checks that a call lands on the executor of its command's lane and is answered once. The fixture
 * registers commands that return a value, fail or throw, and builds the dispatcher over three
 * executors that only queue their jobs. A test either calls dispatch and looks at the queues, or
 * uses call, which also runs them and returns the answers. Everything happens on the test's own
 * thread, so no result depends on timing.
 */
#include "core/dispatcher.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_state.h"

namespace zanto::core {
namespace {

// Runs nothing until the test says so, and records which executor a job went to.
class RecordingExecutor : public Executor {
public:
    void post(Job job) override { jobs.push_back(std::move(job)); }
    // A job must not post to this same executor while it runs, because adding to the vector could
    // invalidate the loop over it.
    void run_all() {
        for (auto& job : jobs) {
            job();
        }
        jobs.clear();
    }
    std::vector<Job> jobs;
};

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() {
        table_.add_sync("echo_sync", [](const Args& args, app::AppState&) -> Result<Json> {
            TRY_ASSIGN(std::string text, args.string("text"));
            return Json(text);
        });
        table_.add_task("fail_task", [](const Args&, app::AppState&) -> Result<Json> {
            return fail("Der Befehl ist fehlgeschlagen.");
        });
        // Stands for a bug in a command body: it leaves by an exception and not by a returned
        // error.
        table_.add_task("throwing_task", [](const Args&, app::AppState&) -> Result<Json> {
            throw std::runtime_error("broken invariant");
        });
        table_.add_blocking(
            "long_work", [](const Args&, app::AppState&) -> Result<Json> { return Json("done"); });
    }

    // Dispatches and drains both executors; the answers the call received, in order.
    std::vector<Result<Json>> call(std::string name, Json args) {
        std::vector<Result<Json>> answers;
        // The reply refers to the local answers, so the job must have run before this function
        // returns; that is why all three queues are drained below, whichever lane the command has.
        dispatcher_.dispatch(std::move(name), ParsedJson(std::move(args)),
                             [&](Result<Json> answer) { answers.push_back(std::move(answer)); });
        sync_lane_.run_all();
        task_pool_.run_all();
        blocking_pool_.run_all();
        return answers;
    }

    CommandTable table_;
    // These commands never touch the state, so it needs no database.
    app::AppState state_{nullptr};
    RecordingExecutor sync_lane_;
    RecordingExecutor task_pool_;
    RecordingExecutor blocking_pool_;
    // Declared last because it keeps references to the members above, which must exist before it
    // and outlive it. The constructor body fills the table only afterwards, and the dispatcher
    // sees those commands through its reference.
    Dispatcher dispatcher_{table_, state_, sync_lane_, task_pool_, blocking_pool_};
};

TEST_F(DispatcherTest, AnswersUnknownNamesAtOnceWithoutRunningAnything) {
    // Each name misses a registered one by case, a space or its length, or is empty, so a lookup
    // that trims or folds case would fail here.
    for (const char* name : {"Echo_sync", "echo_sync ", " echo_sync", "echo", "", "ECHO_SYNC"}) {
        std::vector<Result<Json>> answers;
        dispatcher_.dispatch(name, ParsedJson(Json::object()),
                             [&](Result<Json> answer) { answers.push_back(std::move(answer)); });
        // No queue has been run at this point, so the answer must have been given inside dispatch.
        ASSERT_EQ(answers.size(), 1U) << name;
        EXPECT_EQ(answers[0].error(), "Command " + std::string(name) + " not found");
        EXPECT_TRUE(sync_lane_.jobs.empty());
        EXPECT_TRUE(task_pool_.jobs.empty());
    }
}

TEST_F(DispatcherTest, RunsEachCommandOnTheExecutorOfItsLane) {
    // The jobs stay queued and the replies are not called; the counts below show the routing
    // alone.
    dispatcher_.dispatch("echo_sync", ParsedJson(Json{{"text", "hi"}}), [](Result<Json>) {});
    dispatcher_.dispatch("fail_task", ParsedJson(Json::object()), [](Result<Json>) {});
    dispatcher_.dispatch("long_work", ParsedJson(Json::object()), [](Result<Json>) {});
    EXPECT_EQ(sync_lane_.jobs.size(), 1U);
    EXPECT_EQ(task_pool_.jobs.size(), 1U);
    EXPECT_EQ(blocking_pool_.jobs.size(), 1U);
}

TEST_F(DispatcherTest, AnswersEachCallExactlyOnce) {
    const auto value = call("echo_sync", Json{{"text", "hi"}});
    ASSERT_EQ(value.size(), 1U);
    EXPECT_EQ(*value[0], Json("hi"));

    // The lookup of the command knows nothing of its arguments: the number is refused only when
    // the body runs and reads text as a string.
    const auto argument_error = call("echo_sync", Json{{"text", 1}});
    ASSERT_EQ(argument_error.size(), 1U);
    EXPECT_EQ(argument_error[0].error(),
              "invalid args `text` for command `echo_sync`: invalid type: integer `1`, expected a "
              "string");

    const auto body_error = call("fail_task", Json::object());
    ASSERT_EQ(body_error.size(), 1U);
    EXPECT_EQ(body_error[0].error(), "Der Befehl ist fehlgeschlagen.");

    // The dispatcher catches the exception around the body and makes an error text of it, so it
    // does not escape into run_all.
    const auto bug = call("throwing_task", Json::object());
    ASSERT_EQ(bug.size(), 1U);
    EXPECT_EQ(bug[0].error(), "command throwing_task failed unexpectedly: broken invariant");
}

TEST(CommandTable, RefusesASecondCommandOfTheSameName) {
    CommandTable table;
    const Handler handler = [](const Args&, app::AppState&) -> Result<Json> { return Json(); };
    table.add_task("get_state", handler);
    // The second registration asks for another lane and is refused all the same, since a name is
    // unique across the lanes.
    EXPECT_THROW(table.add_sync("get_state", handler), std::logic_error);
}

}  // namespace
}  // namespace zanto::core
