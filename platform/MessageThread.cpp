/*
 * Runs one message loop per thread object and lets other threads reach it by a numeric id. A post
 * by id looks the object up in a global table, then appends to that object's queue; the loop
 * wakes, takes the oldest message and calls its mapped handler. The queue and the state flags are
 * shared under the object's mutex. Once quitting is asked for, the loop still works off what is
 * queued before it ends.
 */
#include "platform/MessageThread.h"

#include <atomic>

namespace {

// Thread ids lead to their objects only through this table, so a post to a
// thread object that is gone fails instead of touching freed memory.
std::mutex g_registryMutex;
std::unordered_map<ThreadId, CMessageThread*> g_registry;
std::atomic<ThreadId> g_nextId{1};

} // namespace

CMessageThread::CMessageThread() : m_id(g_nextId++)
{
    std::lock_guard lock(g_registryMutex);
    g_registry[m_id] = this;
}

CMessageThread::~CMessageThread()
{
    {
        // Unregister first and release the table lock before joining: a handler that is still
        // running may post by id and needs that lock, so holding it across the join would
        // deadlock.
        std::lock_guard lock(g_registryMutex);
        g_registry.erase(m_id);
    }
    EndThread();
}

bool CMessageThread::CreateThread()
{
    std::lock_guard lock(m_mutex);
    // Both flags stay set once raised, so an object runs one loop in its lifetime and cannot be
    // restarted.
    if (m_bRunning || m_bEnded)
        return false;
    m_bRunning = true;
    m_thread = std::thread([this] { Run(); });
    return true;
}

bool CMessageThread::PostThreadMessage(unsigned message, std::uintptr_t wParam,
                                       std::unique_ptr<CMessageRecord> lParam)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_bEnded)
            return false;
        m_queue.push_back({message, wParam, std::move(lParam)});
    }
    m_cv.notify_all();
    return true;
}

bool CMessageThread::WaitForEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (!m_bRunning)
        return true;
    if (!m_cv.wait_for(lock, timeout, [this] { return m_bEnded; }))
        return false;
    lock.unlock();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    return true;
}

void CMessageThread::MapMessage(unsigned message, std::function<void(CThreadMessage&)> handler)
{
    // The map has no lock, so it has to be filled before CreateThread starts the loop that reads
    // it.
    m_messageMap[message] = std::move(handler);
}

std::optional<CThreadMessage> CMessageThread::PeekMessage(unsigned first, unsigned last)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->message >= first && it->message <= last) {
            CThreadMessage found = std::move(*it);
            m_queue.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

void CMessageThread::PostQuitMessage()
{
    {
        std::lock_guard lock(m_mutex);
        m_bQuit = true;
    }
    m_cv.notify_all();
}

void CMessageThread::EndThread()
{
    PostQuitMessage();
    // A thread cannot join itself, so a call from the loop's own handler skips the join.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

std::optional<CThreadMessage> CMessageThread::GetMessage()
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_bQuit || !m_queue.empty(); });
    // Being empty here means quit was asked for; while messages remain, they are delivered first.
    if (m_queue.empty())
        return std::nullopt;
    CThreadMessage message = std::move(m_queue.front());
    m_queue.pop_front();
    return message;
}

void CMessageThread::Run()
{
    if (InitInstance()) {
        while (auto message = GetMessage()) {
            auto handler = m_messageMap.find(message->message);
            if (handler != m_messageMap.end())
                handler->second(*message);
        }
    }
    ExitInstance();
    // Declared outside the locked block so that the leftover records are destroyed after the mutex
    // is released.
    std::deque<CThreadMessage> left;
    {
        std::lock_guard lock(m_mutex);
        m_bEnded = true;
        left.swap(m_queue);
    }
    m_cv.notify_all();
}

bool PostThreadMessage(ThreadId thread, unsigned message, std::uintptr_t wParam,
                       std::unique_ptr<CMessageRecord> lParam)
{
    // Held through the post, which keeps the destructor from unregistering and destroying the
    // object in between.
    std::lock_guard lock(g_registryMutex);
    auto found = g_registry.find(thread);
    if (found == g_registry.end())
        return false;
    return found->second->PostThreadMessage(message, wParam, std::move(lParam));
}

void Sleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
