/*
 * Raises real signals in the test process to check that the first reaches Qt's event loop and a
 * second one kills.
 */
#include "shell/termination_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <cstdlib>

#include <gtest/gtest.h>
#include <signal.h>

namespace zanto::shell {
namespace {

class TerminationSignalsTest : public ::testing::Test {
protected:
    // Declared before the application, which keeps a reference to it.
    int argc_ = 0;
    QCoreApplication application_{argc_, nullptr};
};

TEST_F(TerminationSignalsTest, EachSessionSignalReachesTheEventLoopInsteadOfEndingTheProcess) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        // A new instance each round clears the received flag, so every signal counts as a first
        // one.
        const TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        raise(number);
        ASSERT_TRUE(received.wait(1000)) << number;
        EXPECT_EQ(received.count(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), number);
    }
}

using TerminationSignalsDeathTest = TerminationSignalsTest;

// No event loop runs between the two signals, so the first is still pending; exit code 0 would
// mean the second did not kill.
TEST_F(TerminationSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            const TerminationSignals termination;
            raise(SIGTERM);
            raise(SIGHUP);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGHUP), "");
}

}  // namespace
}  // namespace zanto::shell
