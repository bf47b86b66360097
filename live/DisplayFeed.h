#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "display/DisplaySchedule.h"

class CDisplayServer;
class CFolderWatch;
class CRecordCollection;
struct CLiveSession;
struct CScheduleRequest;

// Keeps the start clock showing what plays or, while nothing plays, what the
// configuration and its start list say as saved now. Both front ends hand it
// their server: a playing tells it what plays and every switch; a watch of
// the data folder serves each saved change while nothing plays.
class CDisplayFeed {
public:
    // What the saved configuration shows; nothing, with the reason, when it
    // does not read or its schedule is refused. Called on any thread.
    using Reader = std::function<std::optional<CDisplaySchedule>(std::string& why)>;

    // `place` names the one start place whose entries are shown (empty: all).
    CDisplayFeed(std::shared_ptr<CDisplayServer> server, Reader readSaved, std::string place);
    ~CDisplayFeed();
    CDisplayFeed(const CDisplayFeed&) = delete;
    CDisplayFeed& operator=(const CDisplayFeed&) = delete;

    // Serves the saved configuration again after every change in the
    // folders, until destroyed; `tell`, when given, hears why a change could
    // not be shown (once per change).
    void Watch(const std::vector<std::string>& folders, std::chrono::milliseconds settle,
               std::function<void(const std::string& why)> tell = {});
    // From any thread: what plays (or waits to) is served from now on.
    void Play(const CLiveSession& session);
    // Nothing plays any more: the saved configuration is served again.
    void Stopped();
    // Serves the saved configuration unless something plays; false, with the
    // reason, when it cannot be read (what was served stays).
    bool ShowSaved(std::string& why);
    // What plays, as the start clock shows it; nothing while nothing plays.
    std::optional<CDisplaySchedule> Playing() const;

private:
    std::shared_ptr<CDisplayServer> m_server;
    Reader m_read;
    std::string m_place;

    // Guards m_playing and every SetSchedule, so a late read never hides what plays.
    mutable std::mutex m_mutex;
    std::optional<CDisplaySchedule> m_playing;

    std::unique_ptr<CFolderWatch> m_watch;
    std::thread m_thread;
};

// What the start clock shows of a playing: its starts and messages at the
// times they sound (an output played at another time than its schedule's
// moves them all) and the start list's entries, of `place` when named.
CDisplaySchedule DisplayOfSession(const CLiveSession& session, const std::string& place);

// The schedule the request makes, with the collection's stored start list;
// false with the refusal shown as Create shows it, or, when `why` is given,
// put there instead (for a thread that shows nothing).
bool PlanDisplay(const CRecordCollection& collection, const CScheduleRequest& request, const std::string& place,
                 CDisplaySchedule& schedule, std::string* why = nullptr);
