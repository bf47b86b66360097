#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "display/DisplayAnswers.h"

// How much any client may hold of the server.
struct CServerLimits {
    int maxConnections = 512;
    int maxPerAddress = 16;
    std::chrono::milliseconds headTime{5000};   // to send a whole request head, also the next one on a kept connection
    std::chrono::milliseconds writeTime{10000}; // for an answer's bytes to move on at all
    // A new connection is not closed to make room for another of its
    // address until it has had this long to ask.
    std::chrono::milliseconds grace{500};
};

// The start clock's event loop: one thread waits on every connection at once
// (epoll, non-blocking sockets), so a client that is slow, silent or never
// reads holds a few bytes of memory, never a thread. When the limits are
// reached the connection that has waited longest gives way to the new one:
// of the same address, else of the address that holds the most.
class CServerLoop {
public:
    // Takes the listening socket (non-blocking) and closes it at the end.
    CServerLoop(int listening, std::shared_ptr<CDisplayAnswers> answers, CServerLimits limits = {});
    ~CServerLoop();
    CServerLoop(const CServerLoop&) = delete;
    CServerLoop& operator=(const CServerLoop&) = delete;

    bool IsValid() const { return m_epoll >= 0 && m_wake >= 0; }
    // Serves until RequestStop; then every connection is closed.
    void Run();
    // From any thread: Run returns at once.
    void RequestStop();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int fd = -1;
        std::string address;
        std::string in;      // the request head being read (and any pipelined after it)
        size_t scanned = 0;  // how much of `in` holds no head's end
        std::string outHead; // the answer being written: its head, then the shared body
        std::shared_ptr<const std::string> outBody;
        size_t sent = 0;
        int lines = 0;       // line ends in the head so far
        bool closeAfter = false;
        bool peerDone = false; // the client has sent all it will
        bool watchingOut = false;
        Clock::time_point since; // began waiting for a head, or the answer last moved
        bool Writing() const { return !outHead.empty(); }
    };

    void Accept();
    void Add(int fd, const std::string& address);
    void OnEvent(Connection& c, uint32_t events);
    // Each returns false when it closed the connection.
    bool Read(Connection& c);
    bool Serve(Connection& c);
    bool Write(Connection& c);
    void Watch(Connection& c, bool forWriting);
    void PauseAccepting();
    void Close(int fd);
    // Closes the connection of `address` that has waited longest, if it has
    // waited `grace` at least; false when none has.
    bool Evict(const std::string& address, std::chrono::milliseconds grace);
    bool EvictFromBusiest();
    void CloseExpired();
    Clock::time_point Deadline(const Connection& c) const;
    int WaitMs() const;

    int m_listening;
    int m_epoll = -1;
    int m_wake = -1;
    std::shared_ptr<CDisplayAnswers> m_answers;
    CServerLimits m_limits;
    std::unordered_map<int, Connection> m_connections;
    std::unordered_map<std::string, int> m_perAddress;
    Clock::time_point m_nextExpiry = Clock::time_point::max();
    Clock::time_point m_acceptPausedUntil{};
};
