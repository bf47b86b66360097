/*
 * Tests the message thread through a subclass that logs what its handlers receive. Messages are
 * queued from the test thread, often before the worker starts, which makes the order predictable;
 * the test then waits for the end and compares the logs. A shared count of live records shows that
 * handled, dropped and refused messages all give up their records.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/MessageThread.h"

namespace {

using namespace std::chrono_literals;

constexpr unsigned kDrain = 100;  // peeks ids 958..960 out of the queue
constexpr unsigned kBlock = 101;  // waits until the test lets it go
constexpr unsigned kQuit = 102;

// Counts how many records are alive, to show every one is released.
struct CCountedRecord : CMessageRecord {
    // Shared by all tests, so each must bring it back to zero. It is atomic because records are
    // made on the test thread and may be destroyed on the worker.
    static inline std::atomic<int> alive{0};
    explicit CCountedRecord(int v) : value(v) { ++alive; }
    ~CCountedRecord() override { --alive; }
    int value;
};

// Writes down every message it handles, as "id" or "id:value".
class CLogThread : public CMessageThread {
public:
    CLogThread()
    {
        // The id is captured by value because the loop variable is gone when the handler runs. Ids
        // 957 and 777 are left unmapped on purpose by the tests below.
        for (unsigned id : {5u, 958u, 959u, 960u, 961u})
            MapMessage(id, [this, id](CThreadMessage& m) { Log(id, m); });
        MapMessage(kDrain, [this](CThreadMessage&) {
            while (auto m = PeekMessage(958, 960))
                drained.push_back(m->message);
        });
        MapMessage(kBlock, [this](CThreadMessage&) {
            std::unique_lock lock(mutex);
            // The predicate makes the order harmless: if Release ran before the handler got here,
            // the wait returns at once.
            cv.wait(lock, [this] { return released; });
        });
        MapMessage(kQuit, [this](CThreadMessage&) { PostQuitMessage(); });
    }
    // The thread has to end here, in the derived class: its handlers use the logs and the mutex,
    // which are destroyed before the base destructor runs.
    ~CLogThread() override { EndThread(); }

    void Release()
    {
        std::lock_guard lock(mutex);
        released = true;
        cv.notify_all();
    }

    // Neither log is locked. The worker writes them, and the tests read them after WaitForEnd has
    // returned true.
    std::vector<std::string> handled;
    std::vector<unsigned> drained;

private:
    void Log(unsigned id, CThreadMessage& m)
    {
        // Taking the record moves it out of the message, so it is released when this function
        // returns.
        auto record = m.TakeRecord<CCountedRecord>();
        handled.push_back(std::to_string(id) + (record ? ":" + std::to_string(record->value) : ""));
    }
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
};

std::unique_ptr<CCountedRecord> Counted(int v)
{
    return std::make_unique<CCountedRecord>(v);
}

TEST(MessageThread, DispatchesInPostingOrderAndKeepsMessagesPostedBeforeItRuns)
{
    CLogThread thread;
    thread.PostThreadMessage(5, 0, Counted(1));
    thread.PostThreadMessage(961);
    thread.PostThreadMessage(777); // no handler: dropped, its record released
    // Posting by id must reach the same queue even though the thread has not been started.
    ASSERT_TRUE(PostThreadMessage(thread.GetThreadId(), 5, 0, Counted(2)));
    thread.PostThreadMessage(kQuit);
    ASSERT_TRUE(thread.CreateThread());
    ASSERT_TRUE(thread.WaitForEnd(5s));
    EXPECT_EQ(thread.handled, (std::vector<std::string>{"5:1", "961", "5:2"}));
    EXPECT_EQ(CCountedRecord::alive, 0);
}

TEST(MessageThread, PeekRemovesOnlyTheIdRangeAndTheRestKeepsItsOrder)
{
    CLogThread thread;
    // The drain handler runs first and takes 959, 960 and 958 in queue order. 5 and 961 stay for
    // normal dispatch, while 957 lies just below the range, has no handler and so appears in
    // neither log.
    for (unsigned id : {kDrain, 959u, 5u, 960u, 961u, 958u, 957u})
        thread.PostThreadMessage(id);
    thread.PostThreadMessage(kQuit);
    thread.CreateThread();
    ASSERT_TRUE(thread.WaitForEnd(5s));
    EXPECT_EQ(thread.drained, (std::vector<unsigned>{959, 960, 958}));
    EXPECT_EQ(thread.handled, (std::vector<std::string>{"5", "961"}));
}

TEST(MessageThread, QuitEndsAfterWhatIsQueuedThenPostsAreRefusedAndReleased)
{
    CLogThread thread;
    thread.PostThreadMessage(kQuit);
    thread.PostThreadMessage(5, 0, Counted(7)); // queued before the quit takes effect
    thread.CreateThread();
    ASSERT_TRUE(thread.WaitForEnd(5s));
    EXPECT_EQ(thread.handled, (std::vector<std::string>{"5:7"}));
    EXPECT_FALSE(thread.PostThreadMessage(5, 0, Counted(8)));
    EXPECT_FALSE(PostThreadMessage(thread.GetThreadId(), 5, 0, Counted(9)));
    EXPECT_EQ(CCountedRecord::alive, 0);
}

TEST(MessageThread, WaitForEndIsBoundedAndRecordsLeftQueuedAreReleased)
{
    // The id outlives the thread object, to show that posting to it fails once the object is
    // destroyed.
    ThreadId gone = 0;
    {
        CLogThread thread;
        gone = thread.GetThreadId();
        thread.CreateThread();
        thread.PostThreadMessage(kBlock);
        thread.PostThreadMessage(kQuit);
        thread.PostThreadMessage(777, 0, Counted(1));
        EXPECT_FALSE(thread.WaitForEnd(20ms)); // blocked in a handler
        thread.Release();
        EXPECT_TRUE(thread.WaitForEnd(5s));
    }
    EXPECT_EQ(CCountedRecord::alive, 0);
    EXPECT_FALSE(PostThreadMessage(gone, 5, 0, Counted(2))) << "no thread has that id any more";
    EXPECT_EQ(CCountedRecord::alive, 0);
}

TEST(MessageThread, DestroyingARunningThreadEndsIt)
{
    auto thread = std::make_unique<CLogThread>();
    thread->CreateThread();
    thread->PostThreadMessage(5, 0, Counted(3));
    // Whether message 5 was handled or still queued at this point, its record must be released.
    thread.reset(); // must not hang: the loop is asked to end
    EXPECT_EQ(CCountedRecord::alive, 0);
}

} // namespace
