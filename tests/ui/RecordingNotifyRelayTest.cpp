// The capture threads' notices reach the window on the window's thread, and
// never wait on a window that is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QtTest/QTest>
#include <atomic>
#include <memory>
#include <thread>

#include "tests/support/TestSupport.h"
#include "ui/RecordingNotifyRelay.h"

namespace {

// What the handlers received. The counter is atomic because the worker thread reads it while the
// window's thread may write; the text is touched on the window's thread alone.
struct Heard {
    std::atomic<int> finished{0};
    std::string failed;
    std::atomic<bool> onWindowThread{true};
};

// Connects both notices to `heard`, which is captured by reference and so must outlive the
// handlers. The thread flag is combined with its old value, so a single call on a wrong thread
// keeps it false.
void Attach(CRecordingNotifyRelay& relay, QObject* window, Heard& heard)
{
    relay.Attach(
        window,
        [&heard, window] {
            heard.onWindowThread = heard.onWindowThread && QThread::currentThread() == window->thread();
            ++heard.finished;
        },
        [&heard, window](const std::string& text) {
            heard.onWindowThread = heard.onWindowThread && QThread::currentThread() == window->thread();
            heard.failed = text;
        });
}

// Runs `call` on a thread of its own while this thread serves its events;
// true when the call returned.
template <class Call>
bool FromAnotherThread(Call call)
{
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        call();
        returned = true;
    });
    // Serves events while waiting. A plain join here would hang, since the worker's call waits for
    // this very thread to handle the notice.
    const bool done = QTest::qWaitFor([&] { return returned.load(); }, 5000);
    worker.join();
    return done;
}

TEST(RecordingNotifyRelay, ANoticeFromAnotherThreadIsHandledOnTheWindowsThreadBeforeTheCallReturns)
{
    CRecordingNotifyRelay relay;
    QObject window;
    Heard heard;
    Attach(relay, &window, heard);
    // -1 shows that the worker never got as far as reading the counter.
    int finishedWhenReturned = -1;
    ASSERT_TRUE(FromAnotherThread([&] {
        relay.RecordingFinished();
        // Read by the worker directly after the call, so it is 1 only if the handler had already
        // run.
        finishedWhenReturned = heard.finished;
        relay.RecordingFailed("WAVEIN: no device");
    }));
    EXPECT_EQ(finishedWhenReturned, 1) << "the call returns once the window has handled it";
    EXPECT_EQ(heard.failed, "WAVEIN: no device");
    EXPECT_TRUE(heard.onWindowThread);
}

TEST(RecordingNotifyRelay, WithTheWindowGoneACallReturnsAtOnceAndAFailureIsStillShown)
{
    RecordingNotifier notices;
    CRecordingNotifyRelay relay;
    Heard heard;
    {
        // The window dies at the end of this block while the relay still holds its handlers.
        auto window = std::make_unique<QObject>();
        Attach(relay, window.get(), heard);
    }
    ASSERT_TRUE(FromAnotherThread([&] {
        relay.RecordingFinished();
        relay.RecordingFailed("disk full");
    }));
    EXPECT_EQ(heard.finished, 0);
    EXPECT_TRUE(heard.failed.empty());
    // The failure's text may arrive after the call has returned, so events are served until it
    // does, for two seconds at most.
    QTest::qWaitFor([&] { return !notices.notices.empty(); }, 2000);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"disk full"});
}

} // namespace
