#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

// What a message carries in lParam. The sender allocates it, the message owns
// it on the way, and the receiver takes it over; whatever no one takes (a
// message drained or left in a queue at the end) is released with it.
class CMessageRecord {
public:
    virtual ~CMessageRecord() = default;
};

// A text handed over with a message (a file path, a failure text).
class CTextRecord : public CMessageRecord {
public:
    explicit CTextRecord(std::string value) : text(std::move(value)) {}
    std::string text;
};

using ThreadId = std::uint32_t;

struct CThreadMessage {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::unique_ptr<CMessageRecord> lParam;

    // Takes the record over when it is of type T; null otherwise.
    template <class T>
    std::unique_ptr<T> TakeRecord()
    {
        if (auto* typed = dynamic_cast<T*>(lParam.get())) {
            lParam.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
};

// A worker thread driven only by the messages posted to its queue: the loop
// takes them in order and calls the handler mapped to each id; ids without a
// handler are dropped. The queue exists from construction, so messages posted
// before the thread runs wait for it. Derived classes map their handlers in
// their constructor and call EndThread() first thing in their destructor.
class CMessageThread {
public:
    CMessageThread();
    virtual ~CMessageThread();
    CMessageThread(const CMessageThread&) = delete;
    CMessageThread& operator=(const CMessageThread&) = delete;

    // Starts the thread's message loop once.
    bool CreateThread();
    ThreadId GetThreadId() const { return m_id; }

    // Queues a message; false (and the record released) once the loop has ended.
    bool PostThreadMessage(unsigned message, std::uintptr_t wParam = 0,
                           std::unique_ptr<CMessageRecord> lParam = nullptr);

    // Waits at most `timeout` for the loop to end; true when it has ended (or
    // never started). A thread that does not end is left running.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    static constexpr std::chrono::milliseconds kEndTimeout{5000};

protected:
    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}

    void MapMessage(unsigned message, std::function<void(CThreadMessage&)> handler);
    // Removes and returns the oldest queued message with an id in
    // [first, last], without dispatching it.
    std::optional<CThreadMessage> PeekMessage(unsigned first, unsigned last);
    // Ends the loop once the queue holds nothing more.
    void PostQuitMessage();
    // Asks the loop to end and joins it. Derived destructors call this first,
    // so no handler runs on a half-destroyed object. A thread is never
    // detached while it holds this object: an owner first gives the loop a
    // bounded time (WaitForEnd) and, when it did not end, abandons the object
    // (never destroys it), so this join only meets loops that have ended.
    void EndThread();

private:
    void Run();
    std::optional<CThreadMessage> GetMessage();

    ThreadId m_id;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<CThreadMessage> m_queue;
    bool m_bQuit = false;    // end once the queue is empty
    bool m_bEnded = false;   // the loop has returned; posts are refused
    bool m_bRunning = false; // the loop was started
    std::thread m_thread;
    std::unordered_map<unsigned, std::function<void(CThreadMessage&)>> m_messageMap;
};

// Posts to the thread with this id; false when there is no such thread or its
// loop has ended (the record is then released).
bool PostThreadMessage(ThreadId thread, unsigned message, std::uintptr_t wParam = 0,
                       std::unique_ptr<CMessageRecord> lParam = nullptr);

// Blocks the calling thread for `milliseconds`.
void Sleep(unsigned milliseconds);
