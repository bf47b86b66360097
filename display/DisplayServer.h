#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "display/DisplaySchedule.h"
#include "display/ServerLoop.h"

// Where the start clock listens: an address (a name, IPv4 or [IPv6]) and a
// port; port 0 lets the system choose one.
struct CListenAddress {
    std::string host;
    int port = 0;
};
constexpr const char* kDefaultListen = "127.0.0.1:8080";
// Reads "ADDR:PORT", "[ADDR]:PORT" or ":PORT" (all interfaces); false with
// `error` set when the text is none of these.
bool ParseListenAddress(const std::string& text, CListenAddress& address, std::string& error);

// The start clock's web server: GET / is the page, GET /schedule.json the
// schedule and the server's time, anything else 404. It serves no file of
// the disk and changes nothing. One thread serves every client; Stop
// returns at once whatever the clients do.
class CDisplayServer {
public:
    CDisplayServer();
    ~CDisplayServer();
    CDisplayServer(const CDisplayServer&) = delete;
    CDisplayServer& operator=(const CDisplayServer&) = delete;

    // Binds and starts serving `schedule` in the background; false with
    // GetErrorText() when the address cannot be used. A running server is
    // stopped first.
    bool Start(const CDisplaySchedule& schedule, const std::string& listen);
    // From any thread: the next answer carries this schedule (what plays, or
    // the configuration as it is now).
    void SetSchedule(CDisplaySchedule schedule);
    // What a client may hold; taken at the next Start.
    void SetLimits(const CServerLimits& limits) { m_limits = limits; }
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }
    int GetPort() const { return m_port; }
    // The page's address as a browser on this machine (or, for a server open
    // to the network, another device) reaches it.
    std::string GetUrl() const;
    std::string GetErrorText() const { return m_ErrorText; }

    static constexpr int kBacklog = 128;

private:
    int Bind(const CListenAddress& address, const std::string& listen);

    std::shared_ptr<CDisplayAnswers> m_answers;
    CServerLimits m_limits;
    std::unique_ptr<CServerLoop> m_loop;
    std::thread m_thread;
    std::string m_host; // the address bound, as numbers
    int m_port = 0;
    std::string m_ErrorText;
};

// The machine's IPv4 addresses other devices may reach it at (no loopback).
std::vector<std::string> NetworkAddresses();

// The page, its style, script and digits in one text.
const std::string& StartClockPage();
