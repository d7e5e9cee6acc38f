/*
 * Drives the close decision through a real event loop with a short grace period and counts the
 * signals that come out. The fixture plays the renderer: its probe either answers at once or keeps
 * the callback, so that a test can leave it silent or answer late. Tests without a wait check what
 * is emitted directly within the call; those with a wait check what the grace timer does, or that
 * it stays quiet.
 */
#include "shell/close_requests.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zanto::shell {
namespace {

using namespace std::chrono_literals;

// A close request against a page whose renderer answers the probe, or not, as the test says.
class CloseRequestsTest : public ::testing::Test {
protected:
    int argc_ = 0;
    // The timer needs an application object for its events. QCoreApplication keeps a reference to
    // argc_, which therefore has to be declared before it and outlive it.
    QCoreApplication application_{argc_, nullptr};
    CloseRequests requests_{50ms,
                            [this](std::function<void()> alive) {
                                if (page_answers_) {
                                    // Answers from inside request(), which has already started the
                                    // timer by then, so the sign of life stops it straight away.
                                    alive();
                                } else {
                                    unanswered_ = std::move(alive);
                                }
                            },
                            nullptr};
    QSignalSpy forwarded_{&requests_, &CloseRequests::forward_to_page};
    QSignalSpy closed_{&requests_, &CloseRequests::close_now};
    QSignalSpy session_forwarded_{&requests_, &CloseRequests::forward_session_end};
    bool page_answers_ = true;
    std::function<void()> unanswered_;
};

TEST_F(CloseRequestsTest, WithoutAListenerTheWindowClosesAtOnce) {
    requests_.request();
    EXPECT_EQ(forwarded_.count(), 0);
    EXPECT_EQ(closed_.count(), 1);
}

TEST_F(CloseRequestsTest, ALivePageDecidesItself) {
    requests_.listen();
    requests_.request();
    EXPECT_EQ(forwarded_.count(), 1);
    // Waits three times the 50 ms grace period, so a timer still running would have fired.
    EXPECT_FALSE(closed_.wait(150));
}

TEST_F(CloseRequestsTest, ASilentPageDoesNotKeepTheWindowOpen) {
    page_answers_ = false;
    requests_.listen();
    requests_.request();
    EXPECT_EQ(forwarded_.count(), 1);
    // The 1000 ms are only an upper bound; the wait ends with the signal, after about 50 ms.
    EXPECT_TRUE(closed_.wait(1000));
}

TEST_F(CloseRequestsTest, APageThatStoppedListeningNoLongerHoldsTheWindow) {
    const unsigned id = requests_.listen();
    requests_.unlisten(id);
    requests_.request();
    EXPECT_EQ(forwarded_.count(), 0);
    EXPECT_EQ(closed_.count(), 1);
}

TEST_F(CloseRequestsTest, ARendererThatDiesBeforeAnsweringClosesTheWindow) {
    page_answers_ = false;
    requests_.listen();
    requests_.request();
    requests_.forget_page();
    // The timer was still running, so forget_page() closes within the call, without waiting for
    // the rest of the grace period.
    EXPECT_EQ(closed_.count(), 1);
    // Its answer arriving late changes nothing.
    unanswered_();
    EXPECT_FALSE(closed_.wait(150));
}

TEST_F(CloseRequestsTest, AfterTheRendererDiedTheNextRequestClosesAtOnce) {
    requests_.listen();
    requests_.request();
    requests_.forget_page();
    // The page had already answered and the timer was stopped, so losing the page closes nothing
    // by itself. It does clear the listeners, which is why the next request closes at once.
    EXPECT_EQ(closed_.count(), 0);
    requests_.request();
    EXPECT_EQ(closed_.count(), 1);
}

TEST_F(CloseRequestsTest, WithoutAListenerTheSessionEndClosesAtOnce) {
    requests_.end_session();
    EXPECT_EQ(session_forwarded_.count(), 0);
    EXPECT_EQ(closed_.count(), 1);
}

TEST_F(CloseRequestsTest, TheSessionEndGoesToTheLivePageWhichHasTheGracePeriodAndNoMore) {
    requests_.listen();
    requests_.end_session();
    // The repeated call returns early: the page is told once, and the running grace period is not
    // extended.
    requests_.end_session();
    EXPECT_EQ(session_forwarded_.count(), 1);
    EXPECT_EQ(forwarded_.count(), 0);
    EXPECT_TRUE(closed_.wait(1000));
    EXPECT_EQ(closed_.count(), 1);
}

TEST_F(CloseRequestsTest, NoCloseRequestStopsTheSessionsGracePeriod) {
    // One asked before the session ended, whose sign of life comes late, and one asked after.
    page_answers_ = false;
    requests_.listen();
    requests_.request();
    requests_.end_session();
    // Would have stopped the timer before end_session(); now the callback sees that the session is
    // ending and leaves the timer alone.
    unanswered_();
    page_answers_ = true;
    // Returns before forwarding or probing, so the count stays at the one request made before the
    // session's end.
    requests_.request();
    EXPECT_EQ(forwarded_.count(), 1);
    EXPECT_TRUE(closed_.wait(1000));
}

TEST_F(CloseRequestsTest, ARendererThatDiesWhileTheSessionEndsClosesTheWindowAtOnce) {
    requests_.listen();
    requests_.end_session();
    requests_.forget_page();
    // The session's end does not probe, so the timer runs even with a responsive page, and
    // forget_page() finds it active.
    EXPECT_EQ(closed_.count(), 1);
}

}  // namespace
}  // namespace zanto::shell
